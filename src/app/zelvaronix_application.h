#pragma once
// The application object of the running instance: it does not quit when its
// last window closes, and it applies the style, font and colour scheme of
// the settings and remembers them.

#include <QApplication>
#include <QString>

class QSettings;

namespace zdm::app {

class ZelvaronixApplication : public QApplication {
    Q_OBJECT
public:
    // `argc` must outlive the object, as for every QApplication.
    ZelvaronixApplication(int &argc, char **argv);

    // The Qt style of that name; "System" (and a name Qt does not know)
    // leaves the platform's default style.
    void setZelvaronixStyle(const QString &style);
    // With `custom_font` "yes", the application font becomes `font` at
    // `font_size` points; otherwise the font is left alone.
    void setZelvaronixFont(const QString &font, int font_size, const QString &custom_font);
    // "Dark Fusion" and "Light Fusion" apply their style sheet to the whole
    // application; any other scheme applies none.
    void setZelvaronixColorScheme(const QString &color_scheme);

    // All of the above from "settings/style", "settings/font",
    // "settings/font-size", "settings/custom-font" and
    // "settings/color-scheme", then the layout direction of "ui_direction"
    // ("rtl" right-to-left, "ltr" left-to-right).
    void applySettings(const QSettings &settings);

    QString zelvaronixStyle() const { return style_; }
    QString zelvaronixFont() const { return font_; }
    int zelvaronixFontSize() const { return font_size_; }
    QString zelvaronixColorScheme() const { return color_scheme_; }

private:
    QString style_;
    QString font_;
    int font_size_ = 0;
    QString color_scheme_;
};

}  // namespace zdm::app
