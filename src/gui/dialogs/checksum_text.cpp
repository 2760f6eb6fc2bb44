/*
 * Turns a download's stored digest row into the translated checksum line, and checks what the user
 * typed in a checksum field. checksumRow turns database errors into "no row". checksumSummary
 * picks one of four messages from the algorithm, the expected value and the result.
 * checksumFieldValue normalizes typed text through parseUserDigest, or warns the user in a modal
 * box when the text is not a digest.
 */
#include "dialogs/checksum_text.h"

#include "engine/checksum.h"
#include "storage/data_base.h"
#include "support/logger.h"

#include <QCoreApplication>
#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

// The three known source values are translated; any other source is shown as stored.
QString sourceText(const QString &source)
{
    if (source == u"user"_s)
        return QCoreApplication::translate("addlink_ui_tr", "user");
    if (source == u"server header"_s)
        return QCoreApplication::translate("addlink_ui_tr", "server header");
    if (source == u"server checksum file"_s)
        return QCoreApplication::translate("addlink_ui_tr", "server checksum file");
    return source;
}

}  // namespace

std::optional<Record> checksumRow(ZelvaronixDB &db, const QString &gid)
{
    try {
        return db.searchGidInChecksumTable(gid);
    } catch (const std::exception &e) {
        sendToLog(QString::fromUtf8(e.what()) + u" - GID: "_s + gid, u"ERROR");
        return std::nullopt;
    }
}

QString checksumSummary(const std::optional<Record> &row)
{
    // With no row, algorithm is empty, so the test below stops at !algorithm and *row is never
    // read. An unknown algorithm name, or an empty expected value, also gives the "no checksum
    // known" line.
    const auto algorithm = row ? digestAlgorithmFromName(text(*row, u"algorithm"_s)) : std::nullopt;
    if (!algorithm || text(*row, u"expected"_s).isEmpty())
        return QCoreApplication::translate("addlink_ui_tr", "Checksum: not verified: no checksum known");
    const QString label = digestAlgorithmLabel(*algorithm);
    const QString source = sourceText(text(*row, u"source"_s));
    const QString result = text(*row, u"result"_s);
    // "verified" and "mismatch" get their own lines; any other result, empty included, reads as
    // not verified yet.
    if (result == u"verified"_s)
        return QCoreApplication::translate("addlink_ui_tr", "Checksum: %1 verified (%2)").arg(label, source);
    if (result == u"mismatch"_s)
        return QCoreApplication::translate("addlink_ui_tr", "Checksum: %1 mismatch (%2)").arg(label, source);
    return QCoreApplication::translate("addlink_ui_tr", "Checksum: %1 not verified yet (%2)").arg(label, source);
}

std::optional<QString> checksumFieldValue(QWidget *window, const QString &typed)
{
    // Whitespace only counts as empty: an empty string is returned, which is a value, unlike the
    // nullopt of invalid text.
    if (typed.trimmed().isEmpty())
        return QString();
    if (const auto digest = parseUserDigest(typed))
        return userDigestText(*digest);
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("addlink_ui_tr", "Checksum"),
                    QCoreApplication::translate(
                        "addlink_ui_tr",
                        "This is not a checksum. Write it as sha-256:HEX (or sha-512, sha-1, md5), or give the hex "
                        "digits alone."),
                    QMessageBox::Ok, window);
    box.setObjectName(u"checksum_messageBox"_s);
    // Blocks until OK is pressed; the caller then gets no value.
    box.exec();
    return std::nullopt;
}

}  // namespace zdm::gui
