#pragma once

namespace vorlane {

/// The one `T` of the process, made by the first thread that asks for it.
template <class T>
struct Singleton {
    static T& Instance() {
        static T instance;
        return instance;
    }
};

}  // namespace vorlane
