// The printer's XML command documents: the fixed ones byte for byte, and those made from the job.
#pragma once

#include "platform/bytes.h"

#include <string>
#include <string_view>

namespace ov::canon {

/// The namespaces that every document declares.
struct Namespaces {
    std::string command;
    std::string maker;
};

/// Every print job of the printer carries this identifier.
inline constexpr std::string_view kPrintJobId = "00000002";
/// A media download starts with this one, until the printer hands out its own.
inline constexpr std::string_view kFirstResourceJobId = "00000001";

/// Text and attribute values as XML needs them.
std::string xml_escape(std::string_view text);
/// A CDATA section of any text: "]]>" is split across two sections.
std::string cdata(std::string_view text);

class Documents {
public:
    explicit Documents(Namespaces namespaces) : ns_(std::move(namespaces)) {}

    std::string get_status() const;
    std::string get_capability() const;
    std::string get_media_list() const;
    std::string start_resource() const;
    /// `format` is "media_name" or "hmi2".
    std::string receive_data(std::string_view format, std::string_view medium_id) const;
    std::string end_resource(std::string_view job_id) const;

    /// `job_name` is UTF-8 in any normal form.
    std::string start_job(std::string_view job_name) const;
    std::string set_job_configuration() const;
    std::string send_data(std::size_t block_bytes, bool more) const;
    std::string end_job() const;

    /// The root's start tag.
    std::string root() const;

private:
    std::string lines(std::string_view operation, std::string_view service, std::string_view parameters) const;

    Namespaces ns_;
};

/// The job name in decomposed form (base letters followed by their marks); bytes that are no UTF-8 become "?".
std::string decomposed(std::string_view utf8);

} // namespace ov::canon
