// Verifying the finished file before it is called complete: the expected
// digest comes from the user, the server's digest headers or a checksum file
// beside the link, and the file is hashed where it lies.

#include "download.h"

#include "engine/session_host.h"
#include "storage/data_base.h"
#include "support/logger.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// No checksum file comes near this; a bigger answer is not one.
constexpr qint64 kMaxChecksumFileBytes = 64 * 1024;

// Takes the body of a checksum file, refusing error pages and anything larger
// than a checksum file can be.
class ChecksumFileBody final : public BodySink {
public:
    explicit ChecksumFileBody(std::function<bool()> stopped) : stopped_(std::move(stopped)) {}

    bool begin(long status, const ResponseHeaders &headers) override
    {
        if (status != 200 && status != 206)
            return false;
        if (const auto length = contentLength(headers); length && *length > kMaxChecksumFileBytes) {
            too_large_ = true;
            return false;
        }
        return true;
    }
    bool data(const char *bytes, std::size_t length) override
    {
        if (body_.size() + qint64(length) > kMaxChecksumFileBytes) {
            too_large_ = true;
            return false;
        }
        body_.append(bytes, qsizetype(length));
        return true;
    }
    bool stopRequested() const override { return stopped_(); }

    const QByteArray &body() const { return body_; }
    bool tooLarge() const { return too_large_; }

private:
    std::function<bool()> stopped_;
    QByteArray body_;
    bool too_large_ = false;
};

// Runs a read or write of the digest table. A database that fails is logged
// and counts as knowing nothing: the download itself goes on.
template <typename Operation>
auto orLogged(const QString &gid, Operation &&operation) -> decltype(operation())
{
    try {
        return operation();
    } catch (const std::exception &e) {
        sendToLog(QString::fromUtf8(e.what()) + u" - GID: "_s + gid, u"ERROR");
        return decltype(operation())();
    }
}

}  // namespace

std::optional<ExpectedDigest> Download::digestFromChecksumFiles()
{
    // A checksum file lists the name the server gives the file; the name
    // it got here may differ ("_1", the user's own name).
    QStringList names{QUrl(link_).fileName()};
    {
        const std::lock_guard lock(fields_mutex_);
        if (file_name_ && !names.contains(*file_name_))
            names << *file_name_;
    }
    names.removeAll(QString());
    if (names.isEmpty())
        return std::nullopt;
    const auto stopped = [this] { return status() == DownloadStatus::Stopped; };
    HttpTransfer transfer(*session_);
    for (const ChecksumFileCandidate &candidate : checksumFileCandidates(link_)) {
        if (stopped())
            return std::nullopt;
        ChecksumFileBody body(stopped);
        const TransferResult result = transfer.get(candidate.link, 0, std::nullopt, body);
        if (body.tooLarge()) {
            sendToLog(u"checksum file ignored, larger than 64 KiB: "_s + candidate.link + u" - GID: "_s + gid_,
                      u"DOWNLOADS");
            continue;
        }
        if (result.failure != FailureKind::None || result.refused || result.abandoned)
            continue;  // not there: the usual case
        for (const QString &name : std::as_const(names)) {
            if (const auto hex = digestInChecksumFile(body.body(), candidate.algorithm, name, candidate.lone_allowed))
                return ExpectedDigest{candidate.algorithm, *hex, DigestSource::ChecksumFile};
        }
        sendToLog(u"checksum file ignored, it holds no "_s + digestAlgorithmLabel(candidate.algorithm) +
                      u" digest of "_s + names.constFirst() + u": "_s + candidate.link + u" - GID: "_s + gid_,
                  u"DOWNLOADS");
    }
    return std::nullopt;
}

std::optional<ExpectedDigest> Download::expectedDigest()
{
    // The user's word first; it stays in the table as given.
    if (const auto row = orLogged(gid_, [this] { return host_.database().searchGidInChecksumTable(gid_); });
        row && text(*row, u"source"_s) == digestSourceText(DigestSource::User)) {
        const auto algorithm = digestAlgorithmFromName(text(*row, u"algorithm"_s));
        const auto given = parseUserDigest(text(*row, u"expected"_s));
        if (algorithm && given && given->algorithm == *algorithm)
            return ExpectedDigest{*algorithm, given->hex, DigestSource::User};
    }
    // The probe's answer stands for the whole file.
    std::optional<ExpectedDigest> found = digestFromHeaders(file_header_, true);
    if (!found && look_for_checksum_files_)
        found = digestFromChecksumFiles();
    if (found) {
        orLogged(gid_, [&] {
            host_.database().setExpectedChecksum(gid_, digestAlgorithmName(found->algorithm),
                                                 QString::fromLatin1(found->hex), digestSourceText(found->source));
        });
    }
    return found;
}

bool Download::verifyChecksum()
{
    const auto expected = expectedDigest();
    if (!expected) {
        sendToLog(u"checksum not verified: no checksum known - GID: "_s + gid_, u"DOWNLOADS");
        return true;
    }
    const QString name = digestAlgorithmName(expected->algorithm);
    sendToLog(u"verifying checksum ("_s + name + u") - GID: "_s + gid_, u"DOWNLOADS");
    const qint64 size = fileSize().value_or(0);
    verify_percent_ = 0;
    int error = 0;
    const auto got = hashFile(
        files_.output(), size, expected->algorithm,
        [this, size](qint64 done) {
            verify_percent_ = size > 0 ? static_cast<int>(done * 100 / size) : 100;
            return status() != DownloadStatus::Stopped;
        },
        error);
    verify_percent_ = -1;
    const auto storeResult = [this](const QString &result) {
        orLogged(gid_, [&] { host_.database().setChecksumResult(gid_, result); });
    };
    if (!got) {
        if (status() != DownloadStatus::Stopped)
            failDownload(FailureKind::Other, u"the file could not be read to verify it: "_s + errnoText(error));
        return false;
    }
    if (*got == expected->hex) {
        sendToLog(u"checksum verified ("_s + name + u") - GID: "_s + gid_, u"DOWNLOADS");
        storeResult(u"verified"_s);
        return true;
    }
    storeResult(u"mismatch"_s);
    // The file stays for the user to judge; the control file now counts none
    // of its bytes, so that the next run fetches all of them again. The row
    // still shows what was fetched.
    download_infromation_list_.reset(resuming_suppurt_ ? zdm::definePartSizes(fileSize(), number_of_threads_.load())
                                                       : singlePart(fileSize()));
    failDownload(FailureKind::Other, u"checksum mismatch: expected "_s + QString::fromLatin1(expected->hex) +
                                         u", got "_s + QString::fromLatin1(*got));
    return false;
}

}  // namespace zdm
