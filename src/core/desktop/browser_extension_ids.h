#pragma once
// Identifiers of the companion browser extension (browser-extension/ in the
// source tree): the native host accepts messages only from these, so they
// must match that extension's manifest.

#include <QString>

namespace zdm::extension_ids {

// The Chromium-family extension's identifier (32 letters a-p). It follows
// from the public key in the extension manifest's "key": the first 128 bits
// of the SHA-256 of that key, each hex digit 0-f written as a letter a-p.
// The allowed origin is "chrome-extension://" + this + "/".
inline const QString kChromeExtensionId = QStringLiteral("famfppnjiamaminpepcjaolkeejpddne");

// The web domain of the Firefox extension's publisher. The extension
// identifiers are "<host name>@<domain>" and "<host name>.offline@<domain>";
// the extension itself is "<host name>@<domain>".
inline const QString kFirefoxPublisherDomain = QStringLiteral("zelvaronix.org");

}  // namespace zdm::extension_ids
