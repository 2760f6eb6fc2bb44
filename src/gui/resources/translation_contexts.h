#pragma once
// The translation contexts of the interface. Each class stands for one
// context: `mainwindow_src_ui_tr::tr("...")` looks the text up exactly as
// QCoreApplication::translate("mainwindow_src_ui_tr", "...") does, and lets
// lupdate see the text and its context at the place that shows it. Where a
// helper takes the text as `const char *` and translates it inside, the
// caller marks the text with QT_TRANSLATE_NOOP("<context>", "...").
//
// `ninja update_translations` runs lupdate over src/ into
// resources/translations/ui_<locale>.ts.

#include <QCoreApplication>

namespace zdm::gui {

// About window.
struct about_ui_tr {
    Q_DECLARE_TR_FUNCTIONS(about_ui_tr)
};
// Add-link dialog (also the properties dialog and the multi-link dialogs'
// shared fields).
struct addlink_ui_tr {
    Q_DECLARE_TR_FUNCTIONS(addlink_ui_tr)
};
// After-download dialog: its layout, then its messages.
struct after_download_ui_tr {
    Q_DECLARE_TR_FUNCTIONS(after_download_ui_tr)
};
struct after_download_src_ui_tr {
    Q_DECLARE_TR_FUNCTIONS(after_download_src_ui_tr)
};
// Log window.
struct log_window_ui_tr {
    Q_DECLARE_TR_FUNCTIONS(log_window_ui_tr)
};
// Main window: layout, menus and tool bar; then messages and notifications.
struct mainwindow_ui_tr {
    Q_DECLARE_TR_FUNCTIONS(mainwindow_ui_tr)
};
struct mainwindow_src_ui_tr {
    Q_DECLARE_TR_FUNCTIONS(mainwindow_src_ui_tr)
};
// Progress window: layout, then messages.
struct progress_ui_tr {
    Q_DECLARE_TR_FUNCTIONS(progress_ui_tr)
};
struct progress_src_ui_tr {
    Q_DECLARE_TR_FUNCTIONS(progress_src_ui_tr)
};
// Preferences dialog: layout, then messages.
struct setting_ui_tr {
    Q_DECLARE_TR_FUNCTIONS(setting_ui_tr)
};
struct setting_src_ui_tr {
    Q_DECLARE_TR_FUNCTIONS(setting_src_ui_tr)
};
// Multi-link dialogs (text import and browser queue).
struct text_ui_tr {
    Q_DECLARE_TR_FUNCTIONS(text_ui_tr)
};
// Video job progress window.
struct video_finder_progress_ui_tr {
    Q_DECLARE_TR_FUNCTIONS(video_finder_progress_ui_tr)
};
// Media list dialog.
struct ytaddlink_src_ui_tr {
    Q_DECLARE_TR_FUNCTIONS(ytaddlink_src_ui_tr)
};

}  // namespace zdm::gui
