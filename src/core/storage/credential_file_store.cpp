// CredentialStore's encrypted-file backend.
//
// "credentials.key" holds a random key; "credentials.json" maps application,
// gid and field to base64(nonce + ciphertext). Both are created readable and
// writable by their owner only and replaced whole, never rewritten in place.
// A password file that cannot be parsed any more is renamed aside, never
// written over. One that cannot be opened or read (permissions, I/O, no free
// descriptor) is an error: nothing is stored and the file stays as it is.

#include "storage/credential_backends.h"
#include "storage/data_base.h"
#include "support/logger.h"
#include "support/private_files.h"

#include <sodium.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLockFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// The key file must hold exactly this many bytes, 32 for this cipher; key() rejects any other
// length.
constexpr int kKeyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr int kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;

void ensureSodium()
{
    // A function-local static runs sodium_init only once, even across threads. A failed start is
    // kept, so every later call throws again.
    static const int ready = sodium_init();
    if (ready < 0)
        throw DatabaseError("credential file: the crypto library could not start");
}

// Replaces `path` by `bytes`, through a temporary file that only the owner
// can read from the moment it exists.
void writePrivateFile(const QString &path, const QByteArray &bytes)
{
#ifdef Q_OS_UNIX
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".tmp";
    // The mode 0600 applies only when the file is created, and the umask may narrow it. fchmod
    // below sets it also on a leftover temporary, and O_TRUNC drops whatever that held.
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        throw DatabaseError("credential file: cannot create " + path.toStdString());
    bool ok = ::fchmod(fd, 0600) == 0;
    qsizetype written = 0;
    // write may take fewer bytes than asked, so the loop resumes at `written`; a return of 0 or -1
    // stops it as a failure.
    while (ok && written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        ok = n > 0;
        written += ok ? n : 0;
    }
    ok = ok && ::fsync(fd) == 0;
    // close runs even after a failure, so the descriptor never leaks, and its own failure also
    // counts. The fsync before it puts the bytes on disk ahead of the rename.
    ok = (::close(fd) == 0) && ok;
    // rename replaces the target in one step. On any failure the temporary is removed and the old
    // file stays as it was.
    if (!ok || ::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        throw DatabaseError("credential file: cannot write " + path.toStdString());
    }
#else
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || !file.commit())
        throw DatabaseError("credential file: cannot write " + path.toStdString());
#endif
}

// The whole of `path`, or no value when there is no such file. Any other
// failure to open or read it is an error: a file that cannot be read is not
// an empty one, and reading it as empty would lose what it holds at the
// next write.
std::optional<QByteArray> readExistingFile(const QString &path)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only a missing file counts as absence; EACCES, EMFILE or any other error throws with the
        // system's message.
        if (errno == ENOENT)
            return std::nullopt;
        throw DatabaseError("credential file: cannot open " + path.toStdString() + ": " + std::strerror(errno));
    }
    QByteArray bytes;
    char buffer[16384];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            bytes.append(buffer, n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            const int error = errno;
            ::close(fd);
            throw DatabaseError("credential file: cannot read " + path.toStdString() + ": " + std::strerror(error));
        }
    }
    ::close(fd);
    return bytes;
#else
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseError("credential file: cannot open " + path.toStdString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw DatabaseError("credential file: cannot read " + path.toStdString());
    return bytes;
#endif
}

class FolderLock {
public:
    // The lock file sits beside the credentials and is held from construction until this object is
    // destroyed, that is, for the caller's whole scope.
    explicit FolderLock(const QString &folder) : lock_(QDir(folder).filePath(u"credentials.lock"_s))
    {
        // A lock file older than 30 s may be taken over as stale, and tryLock waits up to 30 s
        // before giving up with an error.
        lock_.setStaleLockTime(30000);
        if (!lock_.tryLock(30000))
            throw DatabaseError("credential file: another process holds the lock");
    }

private:
    QLockFile lock_;
};

}  // namespace

CredentialStore::FileBackend::FileBackend(const QString &folder, const QString &application)
    : folder_(folder), application_(application)
{
}

QString CredentialStore::FileBackend::dataPath() const
{
    return QDir(folder_).filePath(u"credentials.json"_s);
}

QString CredentialStore::FileBackend::keyPath() const
{
    return QDir(folder_).filePath(u"credentials.key"_s);
}

QByteArray CredentialStore::FileBackend::key(bool create)
{
    // The key is cached once read or made. With create false and no key file nothing is cached, so
    // a later call looks again.
    if (!key_.isEmpty())
        return key_;
    ensureSodium();
    if (QFileInfo::exists(keyPath())) {
        // Made by an older version, perhaps under a looser umask.
        narrowPrivateFile(keyPath());
        narrowPrivateFile(dataPath());
    }
    // Only a key that does not exist is made anew: one that cannot be read
    // now still seals every stored password.
    if (const std::optional<QByteArray> bytes = readExistingFile(keyPath())) {
        // A file of another length, such as 31 bytes, throws rather than being replaced.
        if (bytes->size() != kKeyBytes)
            throw DatabaseError("credential file: the key file is damaged");
        key_ = *bytes;
        return key_;
    }
    // lookup asks with create false: when there is no key file it gets an empty key and reports
    // the value unreadable.
    if (!create)
        return {};
    QByteArray fresh(kKeyBytes, '\0');
    crypto_aead_xchacha20poly1305_ietf_keygen(reinterpret_cast<unsigned char *>(fresh.data()));
    // The key is written before it is cached, so a failed write throws and leaves key_ empty.
    writePrivateFile(keyPath(), fresh);
    key_ = fresh;
    return key_;
}

QJsonObject CredentialStore::FileBackend::readEntries()
{
    const std::optional<QByteArray> bytes = readExistingFile(dataPath());
    if (!bytes)
        return {};
    // Only a complete read that does not parse is damage.
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    // Valid JSON that is not an object, such as an array, counts as damage too and is set aside.
    if (error.error == QJsonParseError::NoError && document.isObject())
        return document.object();
    setDamagedFileAside();
    return {};
}

void CredentialStore::FileBackend::setDamagedFileAside()
{
    // The aside name adds the local time as yyyyMMdd-HHmmss, then "-2", "-3" and so on until no
    // file has that name.
    const QString base = dataPath() + u".damaged-"_s +
                         QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    QString aside = base;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = base + u'-' + QString::number(n);
    // rename() never replaces an existing file.
    if (!QFile::rename(dataPath(), aside))
        throw DatabaseError("credential file: the password file is damaged and cannot be set aside");
    sendToLog(u"The password file "_s + dataPath() + u" was damaged: the passwords it held are lost. "
              u"It is kept as "_s + aside,
              u"ERROR");
}

void CredentialStore::FileBackend::writeEntries(const QJsonObject &entries) const
{
    writePrivateFile(dataPath(), QJsonDocument(entries).toJson(QJsonDocument::Compact));
}

QByteArray CredentialStore::FileBackend::associatedData(const QString &gid, const QString &field) const
{
    // Application, gid and field are joined by NUL bytes, so ("ab", "c") and ("a", "bc") bind
    // differently. A value moved under another gid or field then fails to open.
    return application_.toUtf8() + '\0' + gid.toUtf8() + '\0' + field.toUtf8();
}

void CredentialStore::FileBackend::store(const QString &gid, const QString &field, const QString &secret)
{
    makePrivateFolder(folder_);
    // The lock is held across reading and rewriting the file, so two processes storing at once do
    // not drop each other's entries.
    const FolderLock lock(folder_);
    const QByteArray secret_key = key(true);
    QByteArray plain = secret.toUtf8();
    const QByteArray ad = associatedData(gid, field);
    // Layout: nonce, ciphertext, then the 16-byte tag. A 5-byte secret gives 24 + 5 + 16 = 45
    // bytes, which is 60 characters of base64.
    QByteArray sealed(kNonceBytes + plain.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES, '\0');
    auto *out = reinterpret_cast<unsigned char *>(sealed.data());
    // A fresh random nonce for every value is written in place at the front and passed to the
    // encryption as its public nonce.
    randombytes_buf(out, kNonceBytes);
    unsigned long long sealed_length = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        out + kNonceBytes, &sealed_length, reinterpret_cast<const unsigned char *>(plain.constData()),
        static_cast<unsigned long long>(plain.size()), reinterpret_cast<const unsigned char *>(ad.constData()),
        static_cast<unsigned long long>(ad.size()), nullptr, out,
        reinterpret_cast<const unsigned char *>(secret_key.constData()));
    sodium_memzero(plain.data(), static_cast<size_t>(plain.size()));

    // A damaged file is set aside during this read, and the write below then holds only this
    // entry.
    QJsonObject entries = readEntries();
    QJsonObject application = entries.value(application_).toObject();
    QJsonObject download = application.value(gid).toObject();
    download.insert(field, QString::fromLatin1(sealed.toBase64()));
    application.insert(gid, download);
    entries.insert(application_, application);
    writeEntries(entries);
}

std::optional<QString> CredentialStore::FileBackend::lookup(const QString &gid, const QString &field)
{
    // Without a password file there is nothing to find, and neither the lock nor the key is
    // touched.
    if (!QFileInfo::exists(dataPath()))
        return std::nullopt;
    const FolderLock lock(folder_);
    // A missing level anywhere in the chain yields an undefined value, which is not a string.
    const QJsonValue value = readEntries().value(application_).toObject().value(gid).toObject().value(field);
    if (!value.isString())
        return std::nullopt;
    const QByteArray secret_key = key(false);
    const QByteArray sealed = QByteArray::fromBase64(value.toString().toLatin1());
    const QByteArray ad = associatedData(gid, field);
    const qsizetype cipher_length = sealed.size() - kNonceBytes;
    // Fewer than 40 decoded bytes (nonce plus tag) cannot be a sealed value. Such input is
    // rejected before the buffer size below could go negative.
    if (secret_key.isEmpty() || cipher_length < crypto_aead_xchacha20poly1305_ietf_ABYTES) {
        sendToLog(u"A stored password cannot be read - GID: "_s + gid, u"ERROR");
        return std::nullopt;
    }
    QByteArray plain(cipher_length - crypto_aead_xchacha20poly1305_ietf_ABYTES, '\0');
    unsigned long long plain_length = 0;
    const auto *in = reinterpret_cast<const unsigned char *>(sealed.constData());
    // Decryption fails when the key, the bytes, or the bound application, gid and field differ
    // from those used when sealing.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char *>(plain.data()), &plain_length, nullptr, in + kNonceBytes,
            static_cast<unsigned long long>(cipher_length), reinterpret_cast<const unsigned char *>(ad.constData()),
            static_cast<unsigned long long>(ad.size()), in, reinterpret_cast<const unsigned char *>(secret_key.constData())) != 0) {
        sendToLog(u"A stored password cannot be read - GID: "_s + gid, u"ERROR");
        return std::nullopt;
    }
    QString secret = QString::fromUtf8(plain.constData(), static_cast<qsizetype>(plain_length));
    sodium_memzero(plain.data(), static_cast<size_t>(plain.size()));
    return secret;
}

void CredentialStore::FileBackend::clear(const QString &gid, const QString &field)
{
    if (!QFileInfo::exists(dataPath()))
        return;
    const FolderLock lock(folder_);
    QJsonObject entries = readEntries();
    // When nothing matches, this and the returns below leave before writing, so the file stays as
    // read.
    if (!entries.contains(application_))
        return;
    QJsonObject application = entries.value(application_).toObject();
    // An empty gid removes the whole application's entries, and the field is not looked at. A gid
    // alone removes that download. Both together remove one field, and a download left empty goes
    // too.
    if (gid.isEmpty()) {
        application = {};
    } else if (field.isEmpty()) {
        if (!application.contains(gid))
            return;
        application.remove(gid);
    } else {
        QJsonObject download = application.value(gid).toObject();
        if (!download.contains(field))
            return;
        download.remove(field);
        if (download.isEmpty())
            application.remove(gid);
        else
            application.insert(gid, download);
    }
    if (application.isEmpty())
        entries.remove(application_);
    else
        entries.insert(application_, application);
    writeEntries(entries);
}

}  // namespace zdm
