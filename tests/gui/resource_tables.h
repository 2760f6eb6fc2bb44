/*
 * Lists, name by name, what the compiled resources must contain, and gives interface tests a
 * folder for screenshots. The tests combine the lists: every icon name under every icon theme,
 * every picture name under every picture folder, and one translation per locale. That makes 5 × 32
 * icons, 6 × 37 pictures and 17 translations, 399 of the expected files. Adding a name here adds
 * one required file per theme or folder.
 */
#pragma once
// What the built-in resource tree must hold, written out name by name so
// that the tests check the compiled resources against this list and not
// against the table the generator draws from.

#include <QDir>
#include <QString>
#include <QStringList>

namespace zdm::test {

// Each theme is a folder holding one SVG per icon name; the first two are checked as line themes,
// the last three as flat themes.
inline const QStringList kIconThemes = {QStringLiteral("Breeze"), QStringLiteral("Breeze-Dark"),
                                        QStringLiteral("Papirus"), QStringLiteral("Papirus-Dark"),
                                        QStringLiteral("Papirus-Light")};

// 32 names, the same set in every theme.
inline const QStringList kIconNames = {
    QStringLiteral("about"),        QStringLiteral("add"),          QStringLiteral("add_queue"),
    QStringLiteral("clipboard"),    QStringLiteral("down"),         QStringLiteral("exit"),
    QStringLiteral("file"),         QStringLiteral("folder"),       QStringLiteral("menu"),
    QStringLiteral("minimize"),     QStringLiteral("multi_down"),   QStringLiteral("multi_remove"),
    QStringLiteral("multi_trash"),  QStringLiteral("multi_up"),     QStringLiteral("ok"),
    QStringLiteral("pause"),        QStringLiteral("pause_queue"),  QStringLiteral("play"),
    QStringLiteral("preferences"),  QStringLiteral("refresh"),      QStringLiteral("remove"),
    QStringLiteral("remove_queue"), QStringLiteral("select_all"),   QStringLiteral("setting"),
    QStringLiteral("start_queue"),  QStringLiteral("stop"),         QStringLiteral("stop_all"),
    QStringLiteral("stop_queue"),   QStringLiteral("trash"),        QStringLiteral("up"),
    QStringLiteral("video_finder"), QStringLiteral("window"),
};

// Three states under each of two styles; every folder holds the full picture list.
inline const QStringList kPictureFolders = {
    QStringLiteral("dark fusion/primary"),  QStringLiteral("dark fusion/active"),
    QStringLiteral("dark fusion/disabled"), QStringLiteral("light fusion/primary"),
    QStringLiteral("light fusion/active"),  QStringLiteral("light fusion/disabled"),
};

// 37 names, so the 6 folders give 222 pictures.
inline const QStringList kPictureNames = {
    QStringLiteral("base"),
    QStringLiteral("branch-closed"),
    QStringLiteral("branch-end"),
    QStringLiteral("branch-more"),
    QStringLiteral("branch-open"),
    QStringLiteral("checkbox_checked"),
    QStringLiteral("checkbox_checked_invert"),
    QStringLiteral("checkbox_indeterminate"),
    QStringLiteral("checkbox_indeterminate_invert"),
    QStringLiteral("checkbox_unchecked"),
    QStringLiteral("checkbox_unchecked_invert"),
    QStringLiteral("checklist"),
    QStringLiteral("checklist_indeterminate"),
    QStringLiteral("checklist_indeterminate_invert"),
    QStringLiteral("checklist_invert"),
    QStringLiteral("close"),
    QStringLiteral("downarrow"),
    QStringLiteral("downarrow2"),
    QStringLiteral("float"),
    QStringLiteral("leftarrow"),
    QStringLiteral("leftarrow2"),
    QStringLiteral("radiobutton_checked"),
    QStringLiteral("radiobutton_checked_invert"),
    QStringLiteral("radiobutton_unchecked"),
    QStringLiteral("radiobutton_unchecked_invert"),
    QStringLiteral("rightarrow"),
    QStringLiteral("rightarrow2"),
    QStringLiteral("sizegrip"),
    QStringLiteral("slider"),
    QStringLiteral("splitter-horizontal"),
    QStringLiteral("splitter-vertical"),
    QStringLiteral("tab_close"),
    QStringLiteral("toolbar-handle-horizontal"),
    QStringLiteral("toolbar-handle-vertical"),
    QStringLiteral("uparrow"),
    QStringLiteral("uparrow2"),
    QStringLiteral("vline"),
};

// Each locale stands for one compiled translation, ui_<locale>.qm.
inline const QStringList kLocales = {
    QStringLiteral("ar"),    QStringLiteral("de"),    QStringLiteral("es_ES"), QStringLiteral("fa_IR"),
    QStringLiteral("fr_FR"), QStringLiteral("hu"),    QStringLiteral("ko"),    QStringLiteral("nl_NL"),
    QStringLiteral("pl_PL"), QStringLiteral("pt"),    QStringLiteral("pt_BR"), QStringLiteral("ru"),
    QStringLiteral("sv"),    QStringLiteral("tr"),    QStringLiteral("tr_TR"), QStringLiteral("zh_CN"),
    QStringLiteral("zh_TW"),
};

// Where interface tests leave pictures for people to judge.
inline QString screenshotFolder()
{
    // ZDM_BINARY_DIR must be defined as a string literal at build time; it is joined to the suffix
    // by literal concatenation.
    const QString folder = QStringLiteral(ZDM_BINARY_DIR "/screenshots");
    // Creates the folder and any missing parents on every call; an existing folder is left as it
    // is.
    QDir().mkpath(folder);
    return folder;
}

}  // namespace zdm::test
