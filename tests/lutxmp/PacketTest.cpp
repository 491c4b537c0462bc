/*
 * Feeds whole XMP packets to both readers, from well-formed ones of other tools to broken,
 * oversized and oddly nested ones. Create takes the text itself and Open a path, and the tests
 * compare how each reports a failure: 502 for a file that cannot be opened or an exception of
 * Exiv2, 504 for content that is refused. The bad samples are mostly made by editing a good packet
 * with the two string helpers. Exiv2's parser and log level are shared by the process, so several
 * tests also check that one reading does not disturb another.
 */
#include <thread>

#include <exiv2/error.hpp>
#include <exiv2/value.hpp>
#include <gmock/gmock.h>

#include "Samples.h"
#include "lutxmp/CameraLutXmp.h"
#include "lutxmp/MLutXmp.h"
#include "support/Files.h"
#include "support/LutFiles.h"

namespace vorlane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so to may contain from, as in a later test that
    // only extends a tag. An empty from would match without end.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::string repeated(const std::string& text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

TEST(LutPacket, ReadsAFileMadeWithOtherTools) {
    // The namespace URI is an arbitrary one, and the second payload is broken over two lines with
    // spaces between, which Base64 decoding skips.
    const std::string text = R"(<?xpacket begin="" id="W5M0MpCehiHzreSzNTczkc9d"?>
        <x:xmpmeta xmlns:x="adobe:ns:meta/">
         <rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">
          <rdf:Description rdf:about="" xmlns:Vorlane="urn:example:another-uri/">
           <Vorlane:mlutAttributes.undo><rdf:Seq>
            <rdf:li rdf:parseType="Resource"><rdf:nscaption>Négatif &amp; co</rdf:nscaption></rdf:li>
           </rdf:Seq></Vorlane:mlutAttributes.undo>
           <Vorlane:mlutClutList.undo><rdf:Seq><rdf:li rdf:parseType="Resource">
            <rdf:clutList><rdf:Seq>
             <rdf:li xml:lang="x-default">0zcInAhqudWnnTm+HzdwQA==</rdf:li>
             <rdf:li xml:lang="x-default">l8tLUOs9+DaIFQs1
                                          X4bgsy4y2GtK7nPy</rdf:li>
            </rdf:Seq></rdf:clutList>
           </rdf:li></rdf:Seq></Vorlane:mlutClutList.undo>
          </rdf:Description>
         </rdf:RDF>
        </x:xmpmeta>
        <?xpacket end="w"?>)";
    const MLutXmp film = MLutXmp::Create(text, kKey).value();
    EXPECT_THAT(film.get_cluts(), ElementsAre(kFirst, kSecond));
    EXPECT_EQ(film.get_caption(), "Négatif & co");

    // The formats share the payloads' keys, but not the attributes'.
    const CameraLutXmp camera = CameraLutXmp::Create(text, kKey).value();
    // A camera holds one payload and takes the first of the list.
    EXPECT_EQ(camera.get_clut(), kFirst);
    // A missing text attribute reads as empty and is no error.
    EXPECT_EQ(camera.get_caption(), "");
}

TEST(LutPacket, GivesAtMostThreePayloadsAndOnlyWithTheKey) {
    const Bytes third(100'000, 3);
    // The empty payload counts as one of the three and keeps its place, so kSecond, the fourth, is
    // the one left out.
    const std::string text = multi_lut_file({kFirst, {}, third, kSecond}, kKey, {{"nsid", "a"}});
    EXPECT_THAT(MLutXmp::Create(text, kKey).value().get_cluts(), ElementsAre(kFirst, Bytes(), third));

    // The key is needed for the payloads only; attributes are read without it.
    EXPECT_THAT(MLutXmp::Create(text).value().get_cluts(), IsEmpty());
    EXPECT_EQ(MLutXmp::Create(text).value().get_id(), "a");
    EXPECT_THAT(CameraLutXmp::Create(text).value().get_clut(), IsEmpty());
    // A wrong key shows only where the image is decoded.
    EXPECT_NE(CameraLutXmp::Create(text, Bytes(32)).value().get_clut(), kFirst);
}

TEST(LutPacket, RepeatedKeysGiveNoMorePayloads) {
    std::string text = multi_lut_file({kFirst, kFirst, kFirst}, kKey);
    // Copies everything from the first description up to the end of the RDF element, and below
    // gives the copy other namespace URIs. The packet then lists 3 + 3 = 6 payloads under the same
    // names, of which three may come out.
    const size_t begin = text.find("<rdf:Description"), end = text.find("</rdf:RDF>");
    text.insert(end, replaced(text.substr(begin, end - begin), "http://", "urn:another:"));
    EXPECT_THAT(MLutXmp::Create(text, kKey).value().get_cluts(), testing::SizeIs(3));
}

TEST(LutPacket, AnEmptyFileHoldsNothing) {
    const TemporaryFolder folder;
    write_file(folder / "empty", "");
    // An empty file opens without an error, unlike one with unreadable content.
    EXPECT_THAT(MLutXmp::Open(folder / "empty", kKey).value().get_cluts(), IsEmpty());
    EXPECT_THAT(CameraLutXmp::Open(folder / "empty", kKey).value().get_clut(), IsEmpty());
}

TEST(LutPacket, WhatIsNoFileIsNotFound) {
    const TemporaryFolder folder;
    // A folder and a device get the same answer as a missing path. Reading /dev/zero would never
    // come to an end.
    for (const std::string& path : {folder / "missing", folder.path().string(), std::string("/dev/zero")}) {
        const auto camera = CameraLutXmp::Open(path);
        ASSERT_FALSE(camera) << path;
        EXPECT_EQ(camera.error().value(), 502);
        EXPECT_EQ(camera.error().message(), "Vorlane error: clut xmp file " + path + " could not be opened or found");
    }
}

TEST(LutPacket, BadFilesAreRefusedQuietlyAndSpoilNoLaterOne) {
    const TemporaryFolder folder;
    const std::string path = folder / "bad.mlut";
    const std::string good = multi_lut_file({kFirst}, kKey, {{"nsid", "a"}});
    const std::string not_parsed = "could not be parsed",
                      too_many = "holds more XML elements and attributes than a LUT file";
    // The binary text is built with its length, 12, because it contains zero bytes that would
    // otherwise end it. The entity takes the place of the id "a" and makes the packet refused, not
    // expanded.
    const std::tuple<const char*, std::string, const std::string&> files[] = {
        {"truncated", good.substr(0, good.size() / 2), not_parsed},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\xff\xfe", 12), not_parsed},
        {"text", "LUT_3D_SIZE 33\n", not_parsed},
        {"nested without end",
         lut_packet("a", repeated("<rdf:a rdf:parseType='Resource'>", 100'000) + repeated("</rdf:a>", 100'000), ""),
         too_many},
        {"with entities",
         "<!DOCTYPE x [<!ENTITY e SYSTEM 'file:///etc/passwd'>]>" + replaced(good, "<![CDATA[a]]>", "&e;"), not_parsed},
        {"bad RDF", replaced(good, "'Resource'", "'Literal'"), not_parsed},
    };
    // The level is a global setting of Exiv2; whatever the readers do to it must be undone when
    // they return, after failures too.
    const auto log_level = Exiv2::LogMsg::level();
    // Collects what the parser might print, so that the check at the end can demand silence.
    testing::internal::CaptureStderr();
    for (const auto& [what, text, reason] : files) {
        SCOPED_TRACE(what);
        write_file(path, text);
        const auto film = MLutXmp::Open(path, kKey);
        // Asks for the error only where the opening failed.
        const Error error = film ? Error() : film.error();
        EXPECT_EQ(error.value(), 504);
        EXPECT_EQ(error.message(), "Vorlane error: mlut xmp file " + path + " " + reason);
        // Reads a good packet in the same process after every bad one, to show that the failure
        // left no state behind in the parser.
        EXPECT_THAT(MLutXmp::Create(good, kKey).value().get_cluts(), ElementsAre(kFirst));
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Exiv2::LogMsg::level(), log_level);
}

TEST(LutPacket, APacketOfMoreNamesThanALutFileHoldsIsRefusedUnparsed) {
    // The XMP toolkit would take seconds over each, and minutes over a few megabytes of them.
    const auto fields = [](int count) {
        LutAttributes attributes;
        // The number in the name keeps the keys distinct; equal ones would overwrite each other
        // and the packet would stay small.
        for (int k = 0; k < count; ++k) attributes["nsfield" + std::to_string(k)] = "x";
        return attributes;
    };
    std::string as_attributes;
    for (int k = 0; k < 40'000; ++k) as_attributes += " rdf:nsfield" + std::to_string(k) + "='x'";
    // The same 40,000 names as attributes of a single element, so that counting elements alone
    // would not be enough.
    const std::string in_attributes = replaced(multi_lut_file({kFirst}, kKey), " rdf:parseType='Resource'>",
                                               " rdf:parseType='Resource'" + as_attributes + ">");
    const TemporaryFolder folder;
    const std::string path = folder / "fields.mlut";
    for (const std::string& text : {multi_lut_file({kFirst}, kKey, fields(40'000)), in_attributes}) {
        write_file(path, text);
        const auto film = MLutXmp::Open(path, kKey);
        ASSERT_FALSE(film);
        EXPECT_EQ(film.error().value(), 504);
        EXPECT_EQ(film.error().message(),
                  "Vorlane error: mlut xmp file " + path + " holds more XML elements and attributes than a LUT file");
    }

    // Far more fields than a LUT file has are still read.
    write_file(path, multi_lut_file({kFirst}, kKey, fields(900)));
    const auto film = MLutXmp::Open(path, kKey);
    ASSERT_TRUE(film);
    EXPECT_THAT(film->get_cluts(), ElementsAre(kFirst));
    // The last of the 900 fields, which shows that none were cut off on the way.
    EXPECT_EQ(film->get_value("nsfield899")->toString(), "x");
}

TEST(LutPacket, AnExceptionOfExiv2LeavesCreateButNotOpen) {
    // Exiv2 reads a leading "type=" in a text as the name of an array type and throws on one it
    // does not know.
    const std::string text = multi_lut_file({kFirst}, kKey, {{"nscaption", "type=unknown to Exiv2"}});
    EXPECT_THROW(MLutXmp::Create(text), std::exception);

    const TemporaryFolder folder;
    write_file(folder / "a", text);
    const auto film = MLutXmp::Open(folder / "a");
    ASSERT_FALSE(film);
    // Open turns the exception into an error that carries Exiv2's own message, while a caller of
    // Create must be ready to catch it.
    EXPECT_EQ(film.error().value(), 502);
    EXPECT_THAT(film.error().message(), testing::StartsWith("Invalid XmpText type"));
}

TEST(LutPacket, ArraysInThePlaceOfTextsDoNoHarm) {
    // The two inner items together spell the text of kFirst, which is cut in the middle, and must
    // be decoded as one payload.
    const std::string text =
        lut_packet("mlutAttributes.undo",
                   "<rdf:nsrevision><rdf:Seq/></rdf:nsrevision><rdf:nsexpandImpact><rdf:Bag/></rdf:nsexpandImpact>",
                   "<rdf:li><rdf:Seq><rdf:li>0zcInAhqudWn</rdf:li><rdf:li>nTm+HzdwQA==</rdf:li></rdf:Seq></rdf:li>");
    const MLutXmp film = MLutXmp::Create(text, kKey).value();
    EXPECT_EQ(film.get_revision(), 0);
    // The attribute is present though empty, so it reads as 0 and not as the 1 of a missing one.
    EXPECT_EQ(film.get_expand_impact(), 0.0f);
    EXPECT_THAT(film.get_cluts(), ElementsAre(kFirst));
}

TEST(LutPacket, BothReadersParseOnSeveralThreadsAtOnce) {
    // The threads are joined when the vector goes out of scope, before the test ends.
    std::vector<std::jthread> threads;
    for (uint8_t thread = 0; thread < 4; ++thread) {
        // Each thread owns a payload filled with its own number, so a result that leaked over from
        // another thread would differ. Exiv2's XMP parser needs a lock when several threads use
        // it, and both readers must share the same one.
        threads.emplace_back([payload = Bytes(100, thread)] {
            const std::string text = camera_lut_file(payload, kKey);
            for (int i = 0; i < 50; ++i) {
                EXPECT_EQ(CameraLutXmp::Create(text, kKey).value().get_clut(), payload);
                EXPECT_THAT(MLutXmp::Create(text, kKey).value().get_cluts(), ElementsAre(payload));
            }
        });
    }
}

}  // namespace
}  // namespace vorlane::test
