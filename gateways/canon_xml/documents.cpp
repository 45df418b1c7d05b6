#include "gateways/canon_xml/documents.h"

#include <fmt/core.h>
#include <memory>
#include <uninorm.h>
#include <unistr.h>

namespace ov::canon {
namespace {

constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="utf-8"?>)";
constexpr std::string_view kSpacedDeclaration = R"(<?xml version="1.0" encoding="utf-8" ?>)";

/// The user and computer that every job reports, and a fixed description that the printer expects.
constexpr std::string_view kUserName = "Orvalestra";
constexpr std::string_view kComputerName = "Computer1";
constexpr std::string_view kJobDescription = "26fde9ed-06bc-4d0f-8773-cb399e73eb6c";

} // namespace

std::string xml_escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string cdata(std::string_view text)
{
    std::string out = "<![CDATA[";
    for (std::size_t end; (end = text.find("]]>")) != std::string_view::npos; text.remove_prefix(end + 2))
        out.append(text.substr(0, end + 2)).append("]]><![CDATA[");
    return out.append(text).append("]]>");
}

std::string decomposed(std::string_view text)
{
    // Bytes that are no UTF-8 would make the document unreadable; each becomes a question mark.
    std::string utf8;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    for (std::size_t at = 0; at < text.size();) {
        ucs4_t character = 0;
        const int length = u8_mbtoucr(&character, bytes + at, text.size() - at);
        if (length > 0) {
            utf8.append(text.substr(at, static_cast<std::size_t>(length)));
            at += static_cast<std::size_t>(length);
        } else {
            utf8 += '?';
            ++at;
        }
    }
    std::size_t length = 0;
    const std::unique_ptr<std::uint8_t, decltype(&std::free)> normal(
        u8_normalize(UNINORM_NFD, reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size(), nullptr, &length),
        &std::free);
    if (!normal)
        return utf8;
    return {reinterpret_cast<const char*>(normal.get()), length};
}

std::string Documents::root() const
{
    return fmt::format(R"(<cmd xmlns:ivec="{}">)", xml_escape(ns_.command));
}

std::string Documents::lines(std::string_view operation, std::string_view service, std::string_view parameters) const
{
    return fmt::format("{}\n{}\n\t<ivec:contents>\n\t\t<ivec:operation>{}</ivec:operation>\n"
                       "\t\t<ivec:param_set servicetype=\"{}\">\n{}\t\t</ivec:param_set>\n\t</ivec:contents>\n</cmd>",
                       kSpacedDeclaration, root(), operation, service, parameters);
}

std::string Documents::get_status() const
{
    return lines("GetStatus", "print", "");
}

std::string Documents::get_capability() const
{
    return lines("GetCapability", "print", "");
}

std::string Documents::get_media_list() const
{
    return lines("GetCapability", "media", "\t\t\t<ivec:format>pop_header</ivec:format>\n");
}

std::string Documents::start_resource() const
{
    return fmt::format("{}\n{}<ivec:contents><ivec:operation>StartResource</ivec:operation>"
                       "<ivec:param_set servicetype=\"media\"><ivec:bidi>1</ivec:bidi></ivec:param_set>"
                       "</ivec:contents></cmd>",
                       kDeclaration, root());
}

std::string Documents::receive_data(std::string_view format, std::string_view medium_id) const
{
    return fmt::format("{}{}<ivec:contents><ivec:operation>ReceiveData</ivec:operation>"
                       "<ivec:param_set servicetype=\"media\"><ivec:jobID></ivec:jobID>"
                       "<ivec:job_description><![CDATA[]]></ivec:job_description><ivec:format>{}</ivec:format>"
                       "<ivec:papertype>custom-media-type-canon-custom</ivec:papertype>"
                       "<ivec:custom_papertype>{}</ivec:custom_papertype></ivec:param_set></ivec:contents></cmd>",
                       kSpacedDeclaration, root(), format, xml_escape(medium_id));
}

std::string Documents::end_resource(std::string_view job_id) const
{
    return fmt::format("{}{}<ivec:contents><ivec:operation>EndResource</ivec:operation>"
                       "<ivec:param_set servicetype=\"media\"><ivec:jobID>{}</ivec:jobID>"
                       "<ivec:job_description><![CDATA[]]></ivec:job_description></ivec:param_set>"
                       "</ivec:contents></cmd>",
                       kSpacedDeclaration, root(), xml_escape(job_id));
}

std::string Documents::start_job(std::string_view job_name) const
{
    return fmt::format(
        "{}<cmd xmlns:ivec=\"{}\"\t xmlns:vcn=\"{}\">\t<ivec:contents>\t\t<ivec:operation>StartJob</ivec:operation>"
        "\t\t<ivec:param_set servicetype=\"print\">\t\t\t<ivec:jobID>{}</ivec:jobID>\t\t\t<ivec:bidi>0</ivec:bidi>"
        "\t\t\t<ivec:jobname>{}</ivec:jobname>\t\t\t<ivec:username>{}</ivec:username>"
        "\t\t\t<ivec:computername>{}</ivec:computername>\t\t\t<ivec:job_description>{}</ivec:job_description>"
        "\t\t\t<ivec:job_execution_mode>not_store</ivec:job_execution_mode>"
        "\t\t\t<ivec:job_execution_timing>wait_script_end</ivec:job_execution_timing>"
        "\t\t\t<vcn:jkey1>00000000</vcn:jkey1>\t\t</ivec:param_set>\t</ivec:contents></cmd>",
        kDeclaration, xml_escape(ns_.command), xml_escape(ns_.maker), kPrintJobId, cdata(decomposed(job_name)),
        cdata(kUserName), cdata(kComputerName), cdata(kJobDescription));
}

std::string Documents::set_job_configuration() const
{
    return fmt::format("{}{}\t<ivec:contents>\t\t<ivec:operation>SetJobConfiguration</ivec:operation>"
                       "\t\t<ivec:param_set servicetype=\"print\">\t\t\t<ivec:jobID>{}</ivec:jobID>"
                       "\t\t\t<ivec:mismatch_mode>auto</ivec:mismatch_mode>"
                       "\t\t\t<ivec:paper_size_detection>auto</ivec:paper_size_detection>"
                       "\t\t</ivec:param_set>\t</ivec:contents></cmd>",
                       kDeclaration, root(), kPrintJobId);
}

std::string Documents::send_data(std::size_t block_bytes, bool more) const
{
    return fmt::format("{}{}<ivec:contents><ivec:operation>SendData</ivec:operation>"
                       "<ivec:param_set servicetype=\"print\"><ivec:jobID>{}</ivec:jobID>"
                       "<ivec:format>SGRaster</ivec:format><ivec:datasize>{}</ivec:datasize>"
                       "<ivec:continue>{}</ivec:continue></ivec:param_set></ivec:contents></cmd>",
                       kSpacedDeclaration, root(), kPrintJobId, block_bytes, more ? "ON" : "OFF");
}

std::string Documents::end_job() const
{
    return fmt::format("{}{}<ivec:contents><ivec:operation>EndJob</ivec:operation>"
                       "<ivec:param_set servicetype=\"print\"><ivec:jobID>{}</ivec:jobID>"
                       "<ivec:impression_num>1</ivec:impression_num></ivec:param_set></ivec:contents></cmd>",
                       kSpacedDeclaration, root(), kPrintJobId);
}

} // namespace ov::canon
