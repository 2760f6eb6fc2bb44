#pragma once
// Identifiers of the companion browser extension: the native host accepts
// messages only from these. They are placeholders until the extension is
// published; the work that builds the extension fixes them here, and only
// here.

#include <QString>

namespace zdm::extension_ids {

// The extension's identifier in the Chrome web store (32 letters a-p); the
// allowed origin is "chrome-extension://" + this + "/".
inline const QString kChromeExtensionId = QStringLiteral("floheandgipfmjdhjolimckffohgbkkd");

// The web domain of the Firefox extension's publisher. The extension
// identifiers are "<host name>@<domain>" and "<host name>.offline@<domain>".
inline const QString kFirefoxPublisherDomain = QStringLiteral("zelvaronix.org");

}  // namespace zdm::extension_ids
