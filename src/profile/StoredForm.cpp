#include "profile/StoredForm.h"

#include <stdexcept>

namespace vorlane::common::profile {
namespace {

/// The decoder recurses, so a damaged file that opens one array after another would overflow the host's stack.
class DepthCheck : public nlohmann::detail::json_sax_acceptor<nlohmann::json> {
public:
    bool start_array(size_t) { return enter(); }
    bool start_object(size_t) { return enter(); }
    bool end_array() { return leave(); }
    bool end_object() { return leave(); }

private:
    static constexpr int kDeepest = 256;

    bool enter() {
        if (++depth_ > kDeepest) throw std::runtime_error("MessagePack value is nested too deeply");
        return true;
    }

    bool leave() {
        --depth_;
        return true;
    }

    int depth_ = 0;
};

}  // namespace

nlohmann::json decode_msgpack(std::string_view bytes) {
    DepthCheck check;
    nlohmann::json::sax_parse(bytes, &check, nlohmann::json::input_format_t::msgpack);
    return nlohmann::json::from_msgpack(bytes);
}

}  // namespace vorlane::common::profile
