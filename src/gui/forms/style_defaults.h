#pragma once
// Default settings worked out with the widget styles this Qt offers.

#include <QVariantMap>

namespace zdm::gui {

QVariantMap defaultSettingsForThisDesktop();

}  // namespace zdm::gui
