/*
 * Builds the XMP text of LUT files from the inside out, by nesting strings. Attributes become
 * fields of one structure, payloads are encrypted, encoded and listed as items, and `lut_packet`
 * wraps both in the RDF envelope. Camera and multi-LUT files differ in the name of the attributes
 * array and in how many payloads they take.
 */
#include "support/LutFiles.h"

#include "lutxmp/Base64.h"
#include "lutxmp/Blowfish.h"

namespace vorlane::test {
namespace {

// Content goes in unescaped, so that elements can be nested. The attributes must bring their own
// leading space: "li", "x" and " a='b'" give <li a='b'>x</li>.
std::string element(const std::string& name, const std::string& content, const std::string& xml_attributes = "") {
    return "<" + name + xml_attributes + ">" + content + "</" + name + ">\n";
}

std::string array_of_one_structure(const std::string& name, const std::string& fields) {
    // parseType='Resource' makes the item a structure, with the elements inside it as its fields.
    return element("Vorlane:" + name, element("rdf:Seq", element("rdf:li", fields, " rdf:parseType='Resource'")));
}

std::string attribute_fields(const LutAttributes& attributes) {
    std::string fields;
    // CDATA lets a value hold < and & as they are, but it must not contain "]]>", which would end
    // the section early.
    for (const auto& [name, value] : attributes) fields += element("rdf:" + name, "<![CDATA[" + value + "]]>");
    return fields;
}

std::string payload_items(const std::vector<std::vector<uint8_t>>& payloads, const std::vector<uint8_t>& key) {
    Blowfish cipher(key);
    std::string items;
    for (const auto& payload : payloads) {
        std::vector<uint8_t> encrypted, text;
        // Encryption comes before the encoding, because its output is binary and XML can carry
        // only text.
        cipher.encrypt(payload, encrypted);
        base64::encode(encrypted, text, 76);
        // Without a qualifier Exiv2 would report the whole array as one property.
        items += element("rdf:li", {text.begin(), text.end()}, " xml:lang='x-default'");
    }
    return items;
}

}  // namespace

std::string camera_lut_file(const std::vector<uint8_t>& payload, const std::vector<uint8_t>& key,
                            const LutAttributes& attributes) {
    return lut_packet("clutAttributes.undo", attribute_fields(attributes), payload_items({payload}, key));
}

std::string multi_lut_file(const std::vector<std::vector<uint8_t>>& payloads, const std::vector<uint8_t>& key,
                           const LutAttributes& attributes) {
    return lut_packet("mlutAttributes.undo", attribute_fields(attributes), payload_items(payloads, key));
}

std::string lut_packet(const std::string& attributes_array, const std::string& fields, const std::string& items) {
    const std::string properties =
        array_of_one_structure(attributes_array, fields) +
        array_of_one_structure("mlutClutList.undo", element("rdf:clutList", element("rdf:Seq", items)));
    const std::string description =
        element("rdf:Description", properties, " rdf:about='' xmlns:Vorlane='http://vorlane.example/lut/'");
    return element("x:xmpmeta",
                   element("rdf:RDF", description, " xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'"),
                   " xmlns:x='adobe:ns:meta/'");
}

}  // namespace vorlane::test
