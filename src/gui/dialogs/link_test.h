#pragma once
// The test a text passes to be taken for a link: its 3rd to 6th characters
// are "tp:/" or its 3rd to 7th "tps:/". So http and https links pass; ftp
// links and short texts do not.

#include <QString>

namespace zdm::gui {

inline bool looksLikeLink(const QString &text)
{
    return text.mid(2, 4) == QLatin1String("tp:/") || text.mid(2, 5) == QLatin1String("tps:/");
}

}  // namespace zdm::gui
