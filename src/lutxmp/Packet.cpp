#include "lutxmp/Packet.h"

#include <mutex>
#include <optional>

#include <exiv2/error.hpp>
#include <exiv2/xmp_exiv2.hpp>

#include "lutxmp/Base64.h"
#include "lutxmp/Blowfish.h"
#include "lutxmp/FileSizes.h"
#include "lutxmp/XmlNames.h"

namespace vorlane::lutxmp {
namespace {

/// Camera files use it too.
constexpr const char* xmp_clut_prefix = "Xmp.Vorlane.mlutClutList.undo[1]/rdf:";

/// Sole use of Exiv2's process-wide XMP toolkit, which meanwhile keeps its complaints off the host's stderr.
class ToolkitLock {
public:
    ToolkitLock() { Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute); }

    ~ToolkitLock() {
        // The toolkit remembers every namespace that it has met; the next decode sets it up afresh.
        Exiv2::XmpParser::terminate();
        Exiv2::LogMsg::setLevel(level_);
    }

private:
    static constinit inline std::mutex mutex_;

    std::lock_guard<std::mutex> lock_{mutex_};
    Exiv2::LogMsg::Level level_ = Exiv2::LogMsg::level();
};

bool decode(const std::string& text, Exiv2::XmpData& properties) {
    const ToolkitLock lock;
    return Exiv2::XmpParser::decode(properties, text) == 0;
}

bool is_payload(const Format& format, const std::string& xmp_key) {
    for (size_t number = 1; number <= format.max_payloads; ++number) {
        if (xmp_key == std::string(xmp_clut_prefix) + "clutList[" + std::to_string(number) + "]") return true;
    }
    return false;
}

/// Nothing for a payload that its disk cache would refuse, which would else be taken only from its file.
std::optional<Bytes> decrypt_payload(const std::string& text, Blowfish& cipher) {
    Bytes encrypted, payload;
    base64::decode({text.begin(), text.end()}, encrypted);
    if (encrypted.size() > kLargestEncryptedPayload) return std::nullopt;
    cipher.decrypt(encrypted, payload);
    return payload;
}

nonstd::unexpected<PacketFailure> failure(PacketFailure reason) { return nonstd::make_unexpected(reason); }

}  // namespace

nonstd::expected<Contents, PacketFailure> read_packet(const Format& format, const std::string& text, const Bytes& key) {
    if (count_xml_names(text, kMostXmlNames) > kMostXmlNames) return failure(PacketFailure::too_many_names);
    Exiv2::XmpData properties;
    if (!decode(text, properties)) return failure(PacketFailure::not_xmp);

    std::optional<Blowfish> cipher;  // one for all payloads, which form one stream
    if (!key.empty()) cipher.emplace(key);

    Contents contents;
    for (const Exiv2::Xmpdatum& property : properties) {
        if (cipher && is_payload(format, property.key())) {
            // Two namespaces can share a prefix, and then keys repeat.
            if (contents.payloads.size() == format.max_payloads) contents.payloads.pop_back();
            auto payload = decrypt_payload(property.toString(), *cipher);
            if (!payload) return failure(PacketFailure::payload_too_large);
            contents.payloads.push_back(std::move(*payload));
        } else {
            contents.attributes[property.key()].reset(property.value().clone().release());
        }
    }
    if (!format.has_payload_list()) contents.payloads.resize(1);
    return contents;
}

}  // namespace vorlane::lutxmp
