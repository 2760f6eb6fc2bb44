#pragma once
// Checksums of finished downloads: where an expected digest comes from (the
// user, the server's digest headers, a checksum file beside the link), and
// hashing the finished file to compare with it.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace zdm {

class ResponseHeaders;

enum class DigestAlgorithm { Md5, Sha1, Sha256, Sha512 };

// In the order of trust: the user's word first.
enum class DigestSource { User, ServerHeader, ChecksumFile };

// "md5", "sha-1", "sha-256", "sha-512": the names the digest headers use.
QString digestAlgorithmName(DigestAlgorithm algorithm);
// "MD5", "SHA-1", "SHA-256", "SHA-512": for people.
QString digestAlgorithmLabel(DigestAlgorithm algorithm);
// Any of the names above in any letter case, with or without the hyphen.
std::optional<DigestAlgorithm> digestAlgorithmFromName(const QString &name);
// Hex digits of a digest: 32, 40, 64 or 128.
int digestHexLength(DigestAlgorithm algorithm);
// "user", "server header", "server checksum file".
QString digestSourceText(DigestSource source);

struct ExpectedDigest {
    DigestAlgorithm algorithm = DigestAlgorithm::Sha256;
    QByteArray hex;  // lower-case hex digits
    DigestSource source = DigestSource::User;
    bool operator==(const ExpectedDigest &) const = default;
};

// "sha-256:hex": how a digest the user gave is kept and shown again.
QString userDigestText(const ExpectedDigest &digest);

// What a user types: "sha-256:HEX" (any algorithm name above) or a bare hex
// string whose length says the algorithm. Spaces around are ignored.
std::optional<ExpectedDigest> parseUserDigest(const QString &text);

// The strongest digest the server gives for the whole file: "Repr-Digest"
// (any answer: it covers the full representation), "Content-Digest" (only
// of a full answer sent without content coding: it covers the bytes sent)
// and the older "Digest" (of the full representation).
std::optional<ExpectedDigest> digestFromHeaders(const ResponseHeaders &headers, bool full_answer);

// The digest a checksum file gives for `file_name`: lines of "HEX  name" or
// "HEX *name", BSD lines "SHA256 (name) = HEX", and, where `lone_allowed`
// (a file named after the download, as "x.iso.sha256"), a file holding just
// the hex digest. Nothing when the text is not a checksum file, when the
// name is not listed or when the digest has the wrong length.
std::optional<QByteArray> digestInChecksumFile(const QByteArray &text, DigestAlgorithm algorithm,
                                               const QString &file_name, bool lone_allowed);

// The checksum files to look for beside a link, in the order to try: the
// link plus ".sha256", ".sha512", ".sha1", ".md5", then "SHA256SUMS" and
// "SHA512SUMS" in the same folder. Query and fragment are left out.
struct ChecksumFileCandidate {
    QString link;
    DigestAlgorithm algorithm;
    bool lone_allowed;  // named after the download: may hold just the digest
};
QList<ChecksumFileCandidate> checksumFileCandidates(const QString &link);

// Hashes an open file from its start to `size` bytes. `progress` gets the
// bytes done so far now and then and returns false to stop. Gives the
// lower-case hex digest, or nothing when stopped or unreadable (`error`
// then holds errno, 0 when stopped).
std::optional<QByteArray> hashFile(int fd, qint64 size, DigestAlgorithm algorithm,
                                   const std::function<bool(qint64)> &progress, int &error);

}  // namespace zdm
