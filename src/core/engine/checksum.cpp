/*
 * Works out the digest a download should have and computes the digest of a file to compare with
 * it. The expected digest comes from the user as "algorithm:hex" or bare hex, or from the
 * Repr-Digest, Content-Digest or Digest header, with the strongest algorithm preferred. It can
 * also come from a checksum file, whose candidate links are derived from the download link. Every
 * form ends as lower-case hex of the length the algorithm requires. hashFile reads an open
 * descriptor with pread in 1 MiB blocks through OpenSSL's EVP interface and returns lower-case
 * hex. It reports progress on the way and lets the callback cancel the work.
 */
#include "checksum.h"

#include "engine/http_session.h"

#include <QList>
#include <QRegularExpression>
#include <QUrl>

#include <openssl/evp.h>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// The algorithms searched by hex length and by name; their hex lengths differ, so the order does
// not change a result.
constexpr std::array kAlgorithms = {DigestAlgorithm::Md5, DigestAlgorithm::Sha1, DigestAlgorithm::Sha256,
                                    DigestAlgorithm::Sha512};

// Stronger first, for choosing among several digests of one answer.
int strength(DigestAlgorithm algorithm) { return static_cast<int>(algorithm); }

// Either letter case counts as hex; empty text is never hex.
bool isHex(QByteArrayView text)
{
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return !text.isEmpty();
}

// 32 gives MD5, 40 SHA-1, 64 SHA-256 and 128 SHA-512; any other length gives nothing.
std::optional<DigestAlgorithm> algorithmOfHexLength(qsizetype length)
{
    for (const DigestAlgorithm algorithm : kAlgorithms) {
        if (digestHexLength(algorithm) == length)
            return algorithm;
    }
    return std::nullopt;
}

// A base64 digest of the right length, as hex.
std::optional<QByteArray> hexOfBase64(QByteArrayView text, DigestAlgorithm algorithm)
{
    // AbortOnBase64DecodingErrors makes a bad character fail outright. The decoded byte count
    // doubled must equal the hex length: a SHA-256 value decodes to 32 bytes, and 32 * 2 = 64.
    const auto decoded = QByteArray::fromBase64Encoding(text.trimmed().toByteArray(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() * 2 != digestHexLength(algorithm))
        return std::nullopt;
    return decoded.decoded.toHex();
}

// Every value of a header, in any letter case, joined as one list.
QString joinedHeader(const ResponseHeaders &headers, const QString &name)
{
    // Values of repeated headers are joined with ",", so a list split over several headers parses
    // as one.
    QStringList values;
    for (const auto &[key, value] : headers.entries()) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            values << value;
    }
    return values.join(u',');
}

void keepStronger(std::optional<ExpectedDigest> &best, DigestAlgorithm algorithm, std::optional<QByteArray> hex)
{
    // A higher strength() replaces the best so far; on a tie the earlier member stays, and a
    // member that did not decode never replaces anything.
    if (hex && (!best || strength(algorithm) > strength(best->algorithm)))
        best = ExpectedDigest{algorithm, *hex, DigestSource::ServerHeader};
}

// "sha-256=:BASE64:, sha-512=:BASE64:;param" (a structured dictionary).
std::optional<ExpectedDigest> fromStructuredDigest(const QString &value)
{
    std::optional<ExpectedDigest> best;
    for (const QString &member : value.split(u',', Qt::SkipEmptyParts)) {
        // Parameters after ";" are dropped before the name and value are split.
        const QString item = member.section(u';', 0, 0).trimmed();
        const qsizetype equals = item.indexOf(u'=');
        if (equals <= 0)
            continue;
        const auto algorithm = digestAlgorithmFromName(item.left(equals));
        const QString bytes = item.mid(equals + 1);
        // The value must be wrapped in colons: "sha-256=:AbC=:" gives the inner "AbC=".
        if (!algorithm || bytes.size() < 2 || !bytes.startsWith(u':') || !bytes.endsWith(u':'))
            continue;
        keepStronger(best, *algorithm, hexOfBase64(bytes.mid(1, bytes.size() - 2).toLatin1(), *algorithm));
    }
    return best;
}

// "SHA-256=BASE64, MD5=BASE64" (the older header; "SHA" is SHA-1).
std::optional<ExpectedDigest> fromOlderDigest(const QString &value)
{
    std::optional<ExpectedDigest> best;
    for (const QString &member : value.split(u',', Qt::SkipEmptyParts)) {
        const QString item = member.trimmed();
        const qsizetype equals = item.indexOf(u'=');
        if (equals <= 0)
            continue;
        const QString name = item.left(equals).trimmed();
        // A bare "SHA" maps to SHA-1, since no hyphen-less name equals "sha"; names such as
        // SHA-256 or MD5 go through the lookup.
        const auto algorithm =
            name.compare(u"sha"_s, Qt::CaseInsensitive) == 0 ? DigestAlgorithm::Sha1 : digestAlgorithmFromName(name);
        if (algorithm)
            keepStronger(best, *algorithm, hexOfBase64(item.mid(equals + 1).toLatin1(), *algorithm));
    }
    return best;
}

const EVP_MD *evpOf(DigestAlgorithm algorithm)
{
    switch (algorithm) {
    case DigestAlgorithm::Md5:
        return EVP_md5();
    case DigestAlgorithm::Sha1:
        return EVP_sha1();
    case DigestAlgorithm::Sha256:
        return EVP_sha256();
    case DigestAlgorithm::Sha512:
        return EVP_sha512();
    }
    // Reached only for a value outside the enumerators.
    return EVP_sha256();
}

}  // namespace

QString digestAlgorithmName(DigestAlgorithm algorithm)
{
    switch (algorithm) {
    case DigestAlgorithm::Md5:
        return u"md5"_s;
    case DigestAlgorithm::Sha1:
        return u"sha-1"_s;
    case DigestAlgorithm::Sha256:
        return u"sha-256"_s;
    case DigestAlgorithm::Sha512:
        return u"sha-512"_s;
    }
    return {};
}

// For example SHA-256 becomes "SHA-256".
QString digestAlgorithmLabel(DigestAlgorithm algorithm) { return digestAlgorithmName(algorithm).toUpper(); }

std::optional<DigestAlgorithm> digestAlgorithmFromName(const QString &name)
{
    // Case, surrounding blanks and hyphens are ignored, so "SHA256", "sha-256" and " Sha-256 " all
    // give SHA-256.
    const QString plain = name.trimmed().toLower().remove(u'-');
    for (const DigestAlgorithm algorithm : kAlgorithms) {
        if (digestAlgorithmName(algorithm).remove(u'-') == plain)
            return algorithm;
    }
    return std::nullopt;
}

int digestHexLength(DigestAlgorithm algorithm)
{
    switch (algorithm) {
    case DigestAlgorithm::Md5:
        return 32;
    case DigestAlgorithm::Sha1:
        return 40;
    case DigestAlgorithm::Sha256:
        return 64;
    case DigestAlgorithm::Sha512:
        return 128;
    }
    // Reached only for a value outside the enumerators; since empty text is never hex, a length of
    // 0 never matches.
    return 0;
}

QString digestSourceText(DigestSource source)
{
    switch (source) {
    case DigestSource::User:
        return u"user"_s;
    case DigestSource::ServerHeader:
        return u"server header"_s;
    case DigestSource::ChecksumFile:
        return u"server checksum file"_s;
    }
    return {};
}

QString userDigestText(const ExpectedDigest &digest)
{
    return digestAlgorithmName(digest.algorithm) + u':' + QString::fromLatin1(digest.hex);
}

std::optional<ExpectedDigest> parseUserDigest(const QString &text)
{
    const QString given = text.trimmed();
    // Without a colon, indexOf gives -1, so mid(0) treats the whole text as hex.
    const qsizetype colon = given.indexOf(u':');
    const QByteArray hex = given.mid(colon + 1).trimmed().toLatin1().toLower();
    if (!isHex(hex))
        return std::nullopt;
    const std::optional<DigestAlgorithm> algorithm =
        colon < 0 ? algorithmOfHexLength(hex.size()) : digestAlgorithmFromName(given.left(colon));
    if (!algorithm || digestHexLength(*algorithm) != hex.size())
        return std::nullopt;
    return ExpectedDigest{*algorithm, hex, DigestSource::User};
}

std::optional<ExpectedDigest> digestFromHeaders(const ResponseHeaders &headers, bool full_answer)
{
    // Repr-Digest is tried first, whether or not the answer is complete.
    if (auto digest = fromStructuredDigest(joinedHeader(headers, u"Repr-Digest"_s)))
        return digest;
    const QString coding = joinedHeader(headers, u"Content-Encoding"_s).trimmed();
    // Content-Digest covers the bytes as sent, so it is used only for a complete answer without
    // content coding, or with "identity" coding.
    if (full_answer && (coding.isEmpty() || coding.compare(u"identity"_s, Qt::CaseInsensitive) == 0)) {
        if (auto digest = fromStructuredDigest(joinedHeader(headers, u"Content-Digest"_s)))
            return digest;
    }
    // The older Digest header comes last and may also give nothing.
    return fromOlderDigest(joinedHeader(headers, u"Digest"_s));
}

std::optional<QByteArray> digestInChecksumFile(const QByteArray &text, DigestAlgorithm algorithm,
                                               const QString &file_name, bool lone_allowed)
{
    const qsizetype length = digestHexLength(algorithm);
    const QByteArray name = file_name.toUtf8();
    const QList<QByteArray> lines = text.split('\n');
    // A file named after the download may hold only the digest.
    const QByteArray whole = text.trimmed();
    // A file named after the download may hold only the digest, for example 64 hex digits and a
    // line feed in a .sha256 file give those digits.
    if (lone_allowed && whole.size() == length && isHex(whole))
        return whole.toLower();
    // The BSD form, such as "SHA256 (a.iso) = hex".
    static const QRegularExpression bsd(u"^([A-Za-z0-9-]+) \\((.*)\\) = ([0-9A-Fa-f]+)$"_s);
    for (QByteArray line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // A BSD-form line for another file or algorithm is skipped outright, not tried in the
        // other form.
        if (const auto match = bsd.match(QString::fromUtf8(line)); match.hasMatch()) {
            if (digestAlgorithmFromName(match.captured(1)) == algorithm && match.captured(2).toUtf8() == name &&
                match.captured(3).size() == length)
                return match.captured(3).toLatin1().toLower();
            continue;
        }
        // "HEX  name", "HEX *name" (binary mode) and "HEX name".
        const qsizetype space = line.indexOf(' ');
        // The first space must follow exactly `length` hex digits (64 for SHA-256), so a line
        // holding another algorithm's digest never matches.
        if (space != length || !isHex(line.left(space)))
            continue;
        QByteArray listed = line.mid(space + 1);
        // A second blank (text mode) or "*" (binary mode) after the first space is removed, then a
        // leading "./".
        if (listed.startsWith(' ') || listed.startsWith('*'))
            listed = listed.mid(1);
        if (listed.startsWith("./"))
            listed = listed.mid(2);
        // The name must match byte for byte, so "dir/a.iso" does not match "a.iso".
        if (listed == name)
            return line.left(space).toLower();
    }
    return std::nullopt;
}

QList<ChecksumFileCandidate> checksumFileCandidates(const QString &link)
{
    QUrl url(link);
    // Query and fragment are dropped, so they appear in no candidate.
    url.setQuery(QString());
    url.setFragment(QString());
    const QString path = url.path();
    // A path ending in "/" names no file, so there is nothing to look for.
    if (!url.isValid() || path.isEmpty() || path.endsWith(u'/'))
        return {};
    QList<ChecksumFileCandidate> candidates;
    const QList<std::pair<QString, DigestAlgorithm>> beside = {{u".sha256"_s, DigestAlgorithm::Sha256},
                                                               {u".sha512"_s, DigestAlgorithm::Sha512},
                                                               {u".sha1"_s, DigestAlgorithm::Sha1},
                                                               {u".md5"_s, DigestAlgorithm::Md5}};
    // Suffixes are added to the whole path, so ".../a.iso" gives ".../a.iso.sha256" and so on, in
    // the listed order. Each such file may hold a lone digest.
    for (const auto &[suffix, algorithm] : beside) {
        QUrl next = url;
        next.setPath(path + suffix);
        candidates.append({next.toString(QUrl::FullyEncoded), algorithm, true});
    }
    // The folder keeps its trailing "/"; SHA256SUMS and SHA512SUMS list many files, so a lone
    // digest is not accepted there.
    const QString folder = path.left(path.lastIndexOf(u'/') + 1);
    for (const auto &[name, algorithm] : {std::pair{u"SHA256SUMS"_s, DigestAlgorithm::Sha256},
                                          std::pair{u"SHA512SUMS"_s, DigestAlgorithm::Sha512}}) {
        QUrl next = url;
        next.setPath(folder + name);
        candidates.append({next.toString(QUrl::FullyEncoded), algorithm, false});
    }
    return candidates;
}

std::optional<QByteArray> hashFile(int fd, qint64 size, DigestAlgorithm algorithm,
                                   const std::function<bool(qint64)> &progress, int &error)
{
    // `error` stays 0 when the progress callback cancels, which tells cancellation apart from a
    // read failure.
    error = 0;
    // The context is freed on every return.
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), evpOf(algorithm), nullptr) != 1) {
        error = ENOMEM;
        return std::nullopt;
    }
#if defined(POSIX_FADV_SEQUENTIAL)
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
    // Blocks of 1 MiB.
    constexpr std::size_t kBlock = 1 << 20;
    std::vector<unsigned char> buffer(kBlock);
    qint64 done = 0;
    qint64 reported = 0;
    while (done < size) {
        // The smaller of a block and what remains: 2.5 MiB are read as 1, 1 and 0.5 MiB.
        const auto want = static_cast<std::size_t>(std::min<qint64>(qint64(kBlock), size - done));
        // pread reads at an explicit offset and leaves the descriptor's offset alone; bytes past
        // `size` are never read.
        const ssize_t n = ::pread(fd, buffer.data(), want, off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A read of 0 before `size` is reached means the file ended early and is reported as
            // EIO.
            error = n < 0 ? errno : EIO;  // the file is shorter than it should be
            return std::nullopt;
        }
        EVP_DigestUpdate(context.get(), buffer.data(), std::size_t(n));
        done += qint64(n);
        // Progress is reported every 64 MiB and at the end, so a 100 MiB file reports at 64 and
        // 100 MiB; a false answer stops the hashing. A size of 0 skips the loop and never calls
        // progress.
        if (progress && (done - reported >= 64 * qint64(kBlock) || done == size)) {
            reported = done;
            if (!progress(done))
                return std::nullopt;
        }
    }
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_DigestFinal_ex(context.get(), digest.data(), &length);
    // `length` is the algorithm's own digest size, and toHex gives lower-case hex.
    return QByteArray(reinterpret_cast<const char *>(digest.data()), qsizetype(length)).toHex();
}

}  // namespace zdm
