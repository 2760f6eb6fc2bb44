/*
 * Derives two small answers from a download's texts: the tray line of a running download, and
 * whether free space falls short of a size text. Both give no value rather than guess when a text
 * is missing or unreadable.
 */
#include "mainwindow/status_texts.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace zdm::gui {

std::optional<QString> trayToolTipLine(const Record &record)
{
    if (text(record, u"status"_s) != u"downloading"_s || text(record, u"percent"_s) == u"0%"_s)
        return std::nullopt;
    QString name = text(record, u"file_name"_s);
    if (name.isEmpty())
        return std::nullopt;
    if (name.size() > 20)
        name = name.left(19) + u"..."_s;
    return u'\n' + name + u": "_s + text(record, u"percent"_s);
}

std::optional<bool> lessSpaceThanSize(const QString &size, qint64 free_bytes)
{
    const QStringList parts = size.trimmed().split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return std::nullopt;
    bool ok = false;
    const double number = parts.at(0).toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    const QString &unit = parts.at(1);
    // The comparison is made in the size's unit at the size's precision: 1610612736 free bytes are
    // exactly 1.5 GiB, so a size of "1.5 GiB" is not reported as short.
    const auto rounded = [](double value) { return std::round(value * 100.0) / 100.0; };
    const auto bytes = static_cast<double>(free_bytes);
    double free_in_unit = 0;
    if (unit == u"TiB"_s)
        free_in_unit = rounded(bytes / 1099511627776.0);
    else if (unit == u"GiB"_s)
        free_in_unit = rounded(bytes / 1073741824.0);
    else if (unit == u"MiB"_s)
        free_in_unit = std::trunc(bytes / 1048576.0);
    else if (unit == u"KiB"_s)
        free_in_unit = std::trunc(bytes / 1024.0);
    else if (unit == u"B"_s)
        free_in_unit = bytes;
    else
        return std::nullopt;
    return free_in_unit < number;
}

}  // namespace zdm::gui
