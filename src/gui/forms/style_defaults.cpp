/*
 * Passes the names of the widget styles Qt offers here to returnDefaultSettings and returns the
 * map it gives back.
 */
#include "style_defaults.h"

#include "settings/settings.h"

#include <QStyleFactory>

namespace zdm::gui {

QVariantMap defaultSettingsForThisDesktop()
{
    return returnDefaultSettings(QStyleFactory::keys());
}

}  // namespace zdm::gui
