#include "resume_decision.h"

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

ResumeDecision afresh(const QString &reason) { return ResumeDecision{false, reason}; }

}  // namespace

ResumeDecision decideResume(const std::optional<ControlData> &stored, const ServerFacts &server,
                            const DiskFacts &disk)
{
    if (!stored)
        return afresh(u"the control file holds nothing to resume"_s);
    if (!server.ranges)
        return afresh(u"the server does not send byte ranges"_s);
    // Only a file of a known, unchanged size can be continued: the same
    // ETag alone does not prove it (two missing ETags prove nothing).
    if (!server.file_size)
        return afresh(u"the server gives no size"_s);
    if (!stored->file_size || *stored->file_size != *server.file_size)
        return afresh(u"the size on the server differs from the stored size"_s);
    if (stored->has_etag_key && stored->etag != server.etag)
        return afresh(u"the ETag on the server differs from the stored ETag"_s);
    if (!disk.exists)
        return afresh(u"the partial file is missing"_s);
    if (disk.size != *server.file_size)
        return afresh(u"the partial file was truncated or grown"_s);
    if (!validPartTable(stored->parts, stored->number_of_parts, *server.file_size))
        return afresh(u"the stored part table is not valid"_s);
    return ResumeDecision{true, QString()};
}

}  // namespace zdm
