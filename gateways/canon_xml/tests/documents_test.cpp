#include "gateways/canon_xml/chmp.h"
#include "gateways/canon_xml/documents.h"
#include "gateways/canon_xml/xml_path.h"

#include <gmock/gmock.h>

namespace ov::canon {
namespace {

const Documents kDocuments({"http://www.canon.com/ns/cmd/2008/07/common/",
                            "http://www.canon.com/ns/cmd/2008/07/canon/"});

TEST(Documents, TheFixedOnesHaveThePrintersByteCounts)
{
    EXPECT_EQ(kDocuments.get_status().size(), 248u);
    EXPECT_EQ(kDocuments.get_capability().size(), 252u);
    EXPECT_EQ(kDocuments.get_media_list().size(), 293u);
    EXPECT_EQ(kDocuments.start_resource().size(), 261u);
    EXPECT_EQ(kDocuments.end_resource(kFirstResourceJobId).size(), 325u);
    EXPECT_EQ(kDocuments.set_job_configuration().size(), 396u);
    EXPECT_EQ(kDocuments.end_job().size(), 307u);
}

TEST(Documents, OutsideTextsCannotBreakOutOfTheirElements)
{
    EXPECT_EQ(cdata("a]]>b"), "<![CDATA[a]]]]><![CDATA[>b]]>");
    EXPECT_EQ(xml_escape("<a & \"b\">"), "&lt;a &amp; &quot;b&quot;&gt;");
    for (const std::string name : {"x]]></ivec:jobname><evil/>", "Fotos & <Pläne>", "\xff\xfe bad"}) {
        tinyxml2::XMLDocument document;
        const std::string text = kDocuments.start_job(name);
        ASSERT_EQ(document.Parse(text.c_str(), text.size()), tinyxml2::XML_SUCCESS) << name;
        const tinyxml2::XMLElement* element =
            xml_resolve_path(document, "cmd/ivec:contents/ivec:param_set/ivec:jobname");
        ASSERT_TRUE(element);
        EXPECT_EQ(element->NextSiblingElement()->Name(), std::string("ivec:username"));
        std::string job_name;
        for (const tinyxml2::XMLNode* node = element->FirstChild(); node; node = node->NextSibling())
            job_name += node->ToText() ? node->Value() : "(not text)";
        EXPECT_EQ(job_name, decomposed(name));
    }
    EXPECT_EQ(decomposed("\xc3\xa4"), "a\xcc\x88");
    EXPECT_EQ(decomposed("\xff\xfe bad"), "?? bad");
}

TEST(XmlPath, StepsByPositionAttributeAndLastAttribute)
{
    tinyxml2::XMLDocument document;
    document.Parse(R"(<medianame><medianame_item language="JP">ja</medianame_item><other language="EN">o</other>
        <medianame_item language="EN">en</medianame_item></medianame>)");
    // From the first element of the name on, a sibling of another name is a candidate too.
    EXPECT_EQ(xml_read_text(document, "medianame/medianame_item[@language='EN']"), "o");
    EXPECT_EQ(xml_read_text(document, "medianame/other[@language='JP']"), std::nullopt);
    EXPECT_EQ(xml_read_text(document, "medianame/medianame_item[2]"), "en");
    EXPECT_EQ(xml_read_text(document, "medianame/medianame_item[2]/@language"), "EN");
    for (const char* missing :
         {"medianame/medianame_item[3]", "medianame/medianame_item[0]", "medianame/x", "medianame/medianame_item/@none",
          "medianame/medianame_item[@language='FR']", "medianame/medianame_item[@language", "@language"})
        EXPECT_EQ(xml_read_text(document, missing), std::nullopt) << missing;
}

Bytes bytes(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

TEST(ChunkedBody, AssemblesChunksArrivingInAnyPieces)
{
    const std::string wire = "4\r\nWiki\r\n5;ext=1\r\npedia\r\nE\r\n in\r\n\r\nchunks.\r\n0\r\nTrailer: x\r\n\r\n";
    for (std::size_t piece : {1u, 3u, 7u, 1000u}) {
        ChunkedBody body;
        for (std::size_t at = 0; at < wire.size(); at += piece)
            body.feed(bytes(std::string_view(wire).substr(at, piece)));
        ASSERT_TRUE(body.complete()) << piece;
        EXPECT_EQ(text_of(body.take()), "Wikipedia in\r\n\r\nchunks.");
    }
    for (const char* broken : {"zz\r\n", "4\r\nWikiX\r\n", "FFFFFFFF\r\n"}) {
        ChunkedBody body;
        body.feed(bytes(broken));
        EXPECT_TRUE(body.broken()) << broken;
    }
}

TEST(ChmpHead, StatusLinesMapToTheExchangesCodes)
{
    const std::pair<const char*, Chmp> cases[] = {
        {"HTTP/1.1 200 OK\r\n", Chmp::Success},
        {"HTTP/1.0  200   OK\r\n", Chmp::Success},
        {"HTTP/1.1 200 Fine\r\n", Chmp::InvalidParameter},
        {"HTTP/1.1 204 No Content\r\n", Chmp::NoContent},
        {"HTTP/1.1 406 x\r\n", Chmp::Aborted},
        {"HTTP/1.1 409 Conflict\r\n", Chmp::Conflict},
        {"HTTP/1.1 500 x\r\n", Chmp::Fatal},
        {"HTTP/1.1 503 Busy\r\n", Chmp::TooManySessions},
        {"HTTP/2 200 OK\r\n", Chmp::Aborted},
        {"FTP/1.1 200 OK\r\n", Chmp::InvalidParameter},
        {"HTTP/1.1 404 x\r\n", Chmp::InvalidParameter},
    };
    for (const auto& [head, code] : cases)
        EXPECT_EQ(status_of_head(head), code) << head;
    EXPECT_EQ(ChmpSession::check_address("printer.local"), Chmp::InvalidAddress);
    EXPECT_EQ(ChmpSession::check_address("fe80::1"), Chmp::Success);
}

} // namespace
} // namespace ov::canon
