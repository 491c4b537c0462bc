/*
 * Runs one plug-in from the command line: it loads the bundle, applies the settings in the order
 * given, then either lists the parameters or renders and writes a picture. Messages are collected
 * after creation, after each setting and after each frame, so an error stops the run before the
 * next step. Failures travel as exceptions to main, which prints them and sets the exit code.
 */
#include <cstdio>
#include <iostream>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "host/Instance.h"
#include "host/PictureFile.h"
#include "host/Scene.h"
#include "host/command/Describe.h"

namespace vorlane::host {
namespace {

struct Options {
    std::string bundle;
    std::optional<std::string> input;
    std::string output;
    std::vector<std::string> settings;
    int frames = 1;
    bool gpu_queue = false;
    bool describe = false;
};

void declare(CLI::App& app, Options& options) {
    // Options declared after this take their last value when repeated; `--set` overrides that to
    // keep them all.
    app.option_defaults()->take_last();
    app.add_option("--bundle", options.bundle, "The plug-in's folder, NAME.ofx.bundle")->type_name("PATH")->required();
    app.add_option("--input", options.input, "The picture to render; without it, a built-in scene")->type_name("FILE");
    app.add_option("--output", options.output, "Where the result goes, as deep as the input if the format allows")
        ->type_name("FILE");
    app.add_option("--set", options.settings, "Changes a parameter or presses a button; may be repeated")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false)
        ->take_all();
    app.add_option("--frames", options.frames, "Renders this many frames in a row and writes the last")->type_name("N");
    app.add_flag("--gpu-queue", options.gpu_queue, "Hands the plug-in an OpenCL queue and buffers instead of memory");
    app.add_flag("--describe", options.describe, "Lists the parameters and renders nothing");
}

/// Prints what the plug-in has said. Its first error ends the run.
void relay_messages(Instance& instance) {
    for (const Message& message : instance.take_messages()) {
        if (message.type == kOfxMessageError) throw std::runtime_error(message.text);
        std::cerr << "vorlane-host: " << message << '\n';
    }
}

void apply(Instance& instance, const std::string& setting) {
    const size_t equals = setting.find('=');
    const std::string name = setting.substr(0, equals);
    // Buttons come first because they need no value; for them, anything after the equals sign is
    // ignored.
    if (instance.parameter(name).type == kOfxParamTypePushButton) return instance.press(name);
    if (equals == std::string::npos)
        throw std::invalid_argument("--set " + name + " needs a value: " + name + "=VALUE");
    // Only the first equals sign splits, so `name=a=b` sets the text a=b.
    instance.set(name, setting.substr(equals + 1));
}

/// The decoders grumble on standard error. That is worth passing on only when they deliver a picture all the same.
PictureFile read_input(const std::string& path) {
    // Swaps the file descriptor itself, since libraries may write to it without going through
    // std::cerr. If no temporary file can be made, messages pass straight through.
    struct HeldBack {
        HeldBack() {
            if (file) dup2(fileno(file), STDERR_FILENO);
        }
        ~HeldBack() {
            dup2(original, STDERR_FILENO);
            close(original);
            if (!file) return;
            std::rewind(file);
            // When read_picture has thrown, the exception is still in flight here, so the loop
            // ends at once and the held text is dropped.
            for (int c; !std::uncaught_exceptions() && (c = std::fgetc(file)) != EOF;) std::fputc(c, stderr);
            std::fclose(file);
        }
        int original = dup(STDERR_FILENO);
        std::FILE* file = std::tmpfile();
    } held_back;
    return read_picture(path);
}

void render(Instance& instance, const Options& options) {
    if (options.output.empty()) throw std::invalid_argument("--output or --describe is required");
    // At least one pass must replace the empty picture below.
    if (options.frames < 1) throw std::invalid_argument("--frames must be at least 1");
    // The built-in scene brings the default depth, bits8.
    const auto [source, depth] = options.input ? read_input(*options.input) : PictureFile{test_scene()};
    const GpuQueue* queue = options.gpu_queue ? roads().back() : nullptr;

    Picture result(0, 0);
    for (int frame = 0; frame < options.frames; ++frame) {
        result = instance.render(source, {.time = static_cast<double>(frame), .queue = queue});
        relay_messages(instance);
    }
    // Checks the last frame only; a single pixel still equal to kUnwritten is enough to fail.
    if (std::ranges::count(result.pixels, kUnwritten) > 0) {
        throw std::runtime_error("the plug-in did not render this frame of " + std::to_string(source.width) + 'x' +
                                 std::to_string(source.height));
    }
    write_picture(options.output, result, depth);
    std::cout << options.output << '\n';
}

void run(const Options& options) {
    // Declared before the instance, so it is destroyed after it.
    const Bundle bundle(options.bundle);
    Instance instance(bundle);
    relay_messages(instance);
    for (const std::string& setting : options.settings) {
        apply(instance, setting);
        relay_messages(instance);
    }
    options.describe ? describe(std::cout, bundle, instance) : render(instance, options);
}

}  // namespace
}  // namespace vorlane::host

int main(int argc, char** argv) {
    CLI::App app("Renders a picture through an OpenFX plug-in.", "vorlane-host");
    vorlane::host::Options options;
    vorlane::host::declare(app, options);
    try {
        app.parse(argc, argv);
        vorlane::host::run(options);
    } catch (const CLI::Success& help) {
        // Requests such as `--help` arrive as exceptions too. This handler must precede the
        // general one, which would report them as failures.
        return app.exit(help);
    } catch (const std::exception& failure) {
        std::cerr << "vorlane-host: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
