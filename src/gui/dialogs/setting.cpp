// The preferences dialog at opening, while the user edits, and at closing.
// OK's stores and live changes are in setting_apply.cpp.

#include "dialogs/setting.h"

#include "dialogs/fit_width.h"
#include "dialogs/key_capturing.h"
#include "forms/customized_widgets.h"
#include "forms/style_defaults.h"
#include "mainwindow/main_window.h"
#include "media/muxer.h"
#include "resources/resources.h"
#include "resources/translation_contexts.h"
#include "settings/settings.h"
#include "support/constants.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDial>
#include <QDir>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTableWidget>
#include <QTime>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

// The light or dark look of a style and colour scheme pair, used to choose icon themes. "open"
// means the style implies neither.
enum class Look { dark, light, open };

// For Fusion the look follows the scheme: only "Dark Fusion" is dark, and any other scheme is
// light. Adwaita-Dark and Adwaita are fixed. Every other style, "System" included, is open.
Look lookOf(const QString &style, const QString &color_scheme)
{
    if (style == u"Fusion"_s)
        return color_scheme == u"Dark Fusion"_s ? Look::dark : Look::light;
    if (style == u"Adwaita-Dark"_s)
        return Look::dark;
    if (style == u"Adwaita"_s)
        return Look::light;
    return Look::open;
}

// Callers pass the item to QTableWidget::setItem, which takes ownership of it.
QTableWidgetItem *centredItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

}  // namespace

// Styles on the exclusion list are dropped and "System" is appended, so the list ends with
// "System" even when Qt reports no styles.
QStringList preferenceStyles(const QStringList &qt_styles)
{
    static const QStringList excluded = {u"bb10dark"_s, u"bb10bright"_s, u"GTK"_s, u"gtk"_s, u"gtk2"_s};
    QStringList styles;
    for (const QString &style : qt_styles) {
        if (!excluded.contains(style))
            styles << style;
    }
    styles << u"System"_s;
    return styles;
}

// Only Fusion offers a choice of schemes, with its combo enabled. Every other style gets a single,
// disabled "System" entry.
ColorSchemes colorSchemesFor(const QString &style)
{
    if (style == u"Fusion"_s)
        return {{u"Dark Fusion"_s, u"Light Fusion"_s}, true};
    return {{u"System"_s}, false};
}

QStringList iconThemesFor(const QString &style, const QString &color_scheme, int icon_size)
{
    // Sizes of 48 pixels and above count as large and get fewer themes. For example, Fusion with
    // "Dark Fusion" at size 32 offers Breeze-Dark, Papirus-Dark and Papirus; at 48 it offers only
    // Breeze-Dark.
    const bool large = icon_size >= 48;
    switch (lookOf(style, color_scheme)) {
    case Look::dark:
        return large ? QStringList{u"Breeze-Dark"_s} : QStringList{u"Breeze-Dark"_s, u"Papirus-Dark"_s, u"Papirus"_s};
    case Look::light:
        return large ? QStringList{u"Breeze"_s, u"Papirus"_s}
                     : QStringList{u"Breeze"_s, u"Papirus"_s, u"Papirus-Light"_s};
    case Look::open:
        break;
    }
    // An open look offers both light and dark themes.
    return large ? QStringList{u"Breeze"_s, u"Breeze-Dark"_s, u"Papirus"_s}
                 : QStringList{u"Breeze"_s, u"Breeze-Dark"_s, u"Papirus"_s, u"Papirus-Dark"_s, u"Papirus-Light"_s};
}

// This order is the language combo's order. Each code is stored as item data and shown by its
// native language name.
const QStringList &preferenceLocales()
{
    static const QStringList locales = {u"en_US"_s, u"fa_IR"_s, u"ar"_s,    u"es_ES"_s, u"fr_FR"_s, u"ko"_s,
                                        u"pl_PL"_s, u"pt"_s,    u"ru"_s,    u"tr"_s,    u"zh_CN"_s, u"de"_s,
                                        u"hu"_s,    u"nl_NL"_s, u"pt_BR"_s, u"sv"_s,    u"tr_TR"_s, u"zh_TW"_s};
    return locales;
}

// A fixed list of setting names, built on the first call and returned by reference to the same
// static after that.
const QStringList &restartKeys()
{
    static const QStringList keys = {u"locale"_s,      u"download_path"_s, u"custom-font"_s, u"max-tries"_s,
                                     u"chunk-size"_s,  u"retry-wait"_s,    u"timeout"_s,     u"connections"_s,
                                     u"style"_s,       u"font"_s,          u"font-size"_s,   u"color-scheme"_s,
                                     u"check-clipboard"_s};
    return keys;
}

PreferencesWindow::PreferencesWindow(MainWindow &window, QSettings &settings, QWidget *parent)
    : Setting_Ui(settings, parent), parent_(window), prefs_(settings)
{
    // Styles and languages are added before fillFromSettings so that the stored values can be
    // selected.
    style_comboBox->addItems(preferenceStyles(QStyleFactory::keys()));
    for (const QString &code : preferenceLocales())
        lang_comboBox->addItem(QLocale(code).nativeLanguageName(), code);

    // The notification choice is shown only on Unix-like systems. On Darwin the menu bar box is
    // hidden.
    const bool unix_like = Os::UNIX_LIKE.contains(parent_.os_type);
    notification_label->setVisible(unix_like);
    notification_comboBox->setVisible(unix_like);
    if (parent_.os_type == Os::DARWIN)
        show_menubar_checkbox->hide();
    // Notification sounds are played by ffmpeg's player.
    if (unix_like)
        sound_available_ = ffmpegVersion().installed;

    // This must run after sound_available_ is set, because it disables the sound box when sound is
    // not available.
    fillFromSettings();
    // QFont::key() begins with the family name before its first comma. That family is kept as the
    // one in use at opening.
    opening_font_family_ = fontComboBox->currentFont().key().section(u',', 0, 0);
    current_icon_ = prefs_.text(key::icons);
    // Taken after filling and before any handler is connected, so the snapshot holds the values
    // the dialog opened with.
    snapshot_ = prefs_.snapshot();
    // The two flags without a stored default read "no" while absent.
    for (const key::Flag &flag : {key::check_clipboard, key::dont_show_addlinkwindow})
        snapshot_.insert(QString(flag.name), yesNo(prefs_.flag(flag)));
    // Called once by hand because the style combo's handler is connected only below. It fills the
    // schemes and icon themes for the stored style.
    styleComboBoxChanged();

    // Every handler is connected after filling, so filling the widgets fires none of them. That is
    // why fillFromSettings calls dialChanged and the box handlers itself.
    connect(style_comboBox, &QComboBox::currentIndexChanged, this, [this] { styleComboBoxChanged(); });
    connect(color_comboBox, &QComboBox::currentIndexChanged, this, [this] { setDarkLightIcon(); });
    connect(icons_size_comboBox, &QComboBox::currentIndexChanged, this, [this] { setDarkLightIcon(); });
    connect(enable_notifications_checkBox, &QCheckBox::toggled, this, &PreferencesWindow::soundCheckBoxClicked);
    connect(font_checkBox, &QCheckBox::toggled, this, &PreferencesWindow::fontCheckBoxClicked);
    connect(volume_dial, &QDial::valueChanged, this, &PreferencesWindow::dialChanged);
    connect(download_folder_pushButton, &QPushButton::clicked, this, &PreferencesWindow::fileSavePushButtonClicked);
    connect(shortcut_table, &QTableWidget::itemDoubleClicked, this,
            [this] { showCaptureKeyboardWindow(); });
    connect(defaults_pushButton, &QPushButton::clicked, this, &PreferencesWindow::defaultsPushButtonPressed);
    // Cancel only closes. closeEvent saves the geometry, and no edited value is kept except a
    // folder the chooser has already stored.
    connect(cancel_pushButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ok_pushButton, &QPushButton::clicked, this, &PreferencesWindow::okPushButtonPressed);

    // All seven tabs in sight at once, rather than scrolled.
    setting_tabWidget->setUsesScrollButtons(false);
    // 578 is also the default width set just below.
    keepMinimumWidthFitting(*this, 578);
    // closeEvent saves the size and position under the same keys.
    resize(settings_.value(u"PreferencesWindow/size"_s, QSize(578, 597)).toSize());
    move(settings_.value(u"PreferencesWindow/position"_s, QPoint(300, 300)).toPoint());
}

void PreferencesWindow::fillFromSettings()
{
    tries_spinBox->setValue(prefs_.number(key::max_tries));
    wait_spinBox->setValue(prefs_.number(key::retry_wait));
    time_out_spinBox->setValue(prefs_.number(key::timeout));
    connections_spinBox->setValue(prefs_.number(key::connections));
    chunk_size_spinBox->setValue(prefs_.number(key::chunk_size));
    // waitQueue is read as hour, then minute. A pair that is not a valid time, such as 24:00,
    // falls back to midnight.
    const QList<int> wait_queue = prefs_.waitQueue();
    const QTime wait_time(wait_queue.at(0), wait_queue.at(1));
    wait_queue_time->setTime(wait_time.isValid() ? wait_time : QTime(0, 0));
    dont_check_certificate_checkBox->setChecked(prefs_.flag(key::dont_check_certificate));
    look_for_checksum_files_checkBox->setChecked(prefs_.flag(key::look_for_checksum_files));

    download_folder_lineEdit->setText(prefs_.text(key::download_path));
    subfolder_checkBox->setChecked(prefs_.flag(key::subfolder));

    enable_notifications_checkBox->setChecked(prefs_.flag(key::sound));
    volume_dial->setValue(prefs_.number(key::sound_volume));
    // The label and the volume frame are updated by hand here, since their handlers are not
    // connected yet.
    dialChanged(volume_dial->value());
    soundCheckBoxClicked(enable_notifications_checkBox->isChecked());
    // When sound cannot play, the stored sound flag is overridden to off, the box is locked, and
    // the reason is shown as a tooltip.
    if (!sound_available_) {
        enable_notifications_checkBox->setChecked(false);
        enable_notifications_checkBox->setEnabled(false);
        const QString tip = setting_src_ui_tr::tr("FFMPEG must be installed to play the notification sound.");
        for (QWidget *widget : std::initializer_list<QWidget *>{enable_notifications_checkBox, volume_frame,
                                                                volume_dial})
            widget->setToolTip(tip);
    }
    // selectText leaves the combo unchanged when the stored text is not one of its items.
    selectText(notification_comboBox, prefs_.text(key::notification));

    selectText(style_comboBox, prefs_.text(key::style));
    // An unknown locale code makes findData return -1, which std::max turns into the first
    // language.
    lang_comboBox->setCurrentIndex(std::max(0, lang_comboBox->findData(prefs_.text(key::locale))));
    // Icon sizes are matched as text, so a stored 32 selects the item "32".
    selectText(icons_size_comboBox, QString::number(prefs_.number(key::toolbar_icon_size)));
    font_checkBox->setChecked(prefs_.flag(key::custom_font));
    fontComboBox->setCurrentFont(QFont(prefs_.text(key::font)));
    font_size_spinBox->setValue(prefs_.number(key::font_size));
    fontCheckBoxClicked(font_checkBox->isChecked());

    const std::pair<QCheckBox *, key::Flag> flags[] = {
        {start_zelvaronix_checkBox, key::browser_zelvaronix},
        {hide_window_checkBox, key::hide_window},
        {enable_system_tray_checkBox, key::tray_icon},
        {after_download_checkBox, key::after_dialog},
        {show_menubar_checkbox, key::show_menubar},
        {show_sidepanel_checkbox, key::show_sidepanel},
        {show_progress_window_checkbox, key::show_progress},
        {startup_checkbox, key::startup},
        {keep_awake_checkBox, key::awake},
        {check_clipboard_checkBox, key::check_clipboard},
        {dont_show_add_link_window_checkBox, key::dont_show_addlinkwindow},
    };
    for (const auto &[box, flag] : flags)
        box->setChecked(prefs_.flag(flag));
    // On Darwin the menu bar box is checked whatever is stored, and it is hidden there.
    if (parent_.os_type == Os::DARWIN)
        show_menubar_checkbox->setChecked(true);

    for (auto it = column_checkBoxes.cbegin(); it != column_checkBoxes.cend(); ++it)
        it.value()->setChecked(prefs_.columnShown(it.key()));
    max_links_spinBox->setValue(prefs_.number(key::video_finder_max_links));

    // The window's live shortcuts, row by row.
    QStringList sequences;
    // Each row starts from the stored sequence. When a main window action carries this shortcut
    // name and has a live QShortcut, the live key in portable text replaces it. If several actions
    // match, the last one wins.
    for (const ShortcutKey &shortcut : shortcutKeys()) {
        QString sequence = prefs_.shortcut(shortcut);
        for (const ActionEntry &entry : parent_.actionEntries()) {
            if (entry.shortcut_key == shortcut.name) {
                if (const QShortcut *live = parent_.shortcutOf(entry.action))
                    sequence = live->key().toString(QKeySequence::PortableText);
            }
        }
        sequences << sequence;
    }
    fillShortcutTable(sequences);
}

void PreferencesWindow::fillShortcutTable(const QStringList &sequences)
{
    // shortcut_list_ keeps the row texts in table order. callBack checks new keys for duplicates
    // against it and updates it.
    shortcut_list_ = sequences;
    const QList<ShortcutKey> &keys = shortcutKeys();
    // The row count follows shortcutKeys. A missing sequence shows as empty text through value().
    shortcut_table->setRowCount(int(keys.size()));
    for (int row = 0; row < keys.size(); ++row) {
        shortcut_table->setItem(row, 0, centredItem(setting_ui_tr::tr(keys.at(row).action)));
        shortcut_table->setItem(row, 1, centredItem(sequences.value(row)));
    }
}

void PreferencesWindow::selectText(QComboBox *box, const QString &text)
{
    const int index = box->findText(text);
    if (index >= 0)
        box->setCurrentIndex(index);
}

// Returns the code stored as item data, not the language name shown.
QString PreferencesWindow::chosenLocale() const { return lang_comboBox->currentData().toString(); }

void PreferencesWindow::styleComboBoxChanged()
{
    const ColorSchemes schemes = colorSchemesFor(style_comboBox->currentText());
    {
        // Signals are blocked while the schemes are refilled, so clearing and adding do not call
        // setDarkLightIcon several times. It runs once, after the block.
        const QSignalBlocker quiet(color_comboBox);
        color_comboBox->clear();
        color_comboBox->addItems(schemes.schemes);
        color_comboBox->setEnabled(schemes.enabled);
        const int stored = color_comboBox->findText(prefs_.text(key::color_scheme));
        // The stored scheme is kept when the new style offers it. Otherwise the first entry is
        // chosen: switching to Fusion with "System" stored selects "Dark Fusion".
        color_comboBox->setCurrentIndex(schemes.enabled && stored >= 0 ? stored : 0);
    }
    setDarkLightIcon();
}

void PreferencesWindow::setDarkLightIcon(const QString &preferred)
{
    const QStringList themes = iconThemesFor(style_comboBox->currentText(), color_comboBox->currentText(),
                                             icons_size_comboBox->currentText().toInt());
    const QSignalBlocker quiet(icon_comboBox);
    icon_comboBox->clear();
    icon_comboBox->addItems(themes);
    // The preferred theme, or the opening icon theme when none is given, is kept if the new list
    // has it. Otherwise the first theme is chosen.
    const int index = icon_comboBox->findText(preferred.isEmpty() ? current_icon_ : preferred);
    icon_comboBox->setCurrentIndex(std::max(index, 0));
}

void PreferencesWindow::fileSavePushButtonClicked()
{
    // The chooser starts at the stored folder, not at the text in the line.
    QFileDialog chooser(this, setting_src_ui_tr::tr("Select a directory"), prefs_.text(key::download_path));
    chooser.setObjectName(u"download_folder_fileDialog"_s);
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    // A cancelled chooser or an empty selection changes nothing.
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    const QString folder = QDir::toNativeSeparators(chooser.selectedFiles().constFirst());
    download_folder_lineEdit->setText(folder);
    // Unlike the other fields, the folder is stored and synced at once, so it stays even if the
    // dialog is then cancelled.
    prefs_.set(key::download_path, folder);
    prefs_.sync();
}

void PreferencesWindow::soundCheckBoxClicked(bool checked) { volume_frame->setEnabled(checked); }

void PreferencesWindow::fontCheckBoxClicked(bool checked)
{
    fontComboBox->setEnabled(checked);
    font_size_spinBox->setEnabled(checked);
}

void PreferencesWindow::dialChanged(int value)
{
    volume_label->setText(setting_ui_tr::tr("Volume : ") + QString::number(value));
}

void PreferencesWindow::showCaptureKeyboardWindow()
{
    // The capture window deletes itself on close and blocks the whole application until then. The
    // main window keeps its pointer in a list.
    auto *capture = new KeyCapturingWindow([this](const QString &keys) { callBack(keys); }, settings_);
    capture->setAttribute(Qt::WA_DeleteOnClose);
    capture->setWindowModality(Qt::ApplicationModal);
    parent_.capturekeywindows_list.append(capture);
    capture->show();
}

void PreferencesWindow::callBack(const QString &keys)
{
    // Keys go to the table's current row. An empty capture or no selected row changes nothing.
    const int row = shortcut_table->currentRow();
    if (keys.isEmpty() || row < 0)
        return;
    // A sequence already present in any row, this row included, is refused with a warning.
    if (shortcut_list_.contains(keys)) {
        QMessageBox box(
            QMessageBox::Warning, setting_src_ui_tr::tr("Warning"),
            setting_src_ui_tr::tr("<b><center>This shortcut has been used before!                    Use another "
                                  "one!</center></b>"),
            QMessageBox::Ok, this);
        box.setObjectName(u"shortcut_used_messageBox"_s);
        box.exec();
        return;
    }
    shortcut_list_[row] = keys;
    shortcut_table->item(row, 1)->setText(keys);
}

void PreferencesWindow::defaultsPushButtonPressed()
{
    // Only the widgets change here. Nothing is stored until OK.
    const QVariantMap defaults = defaultSettingsForThisDesktop();
    // Values are read through toString and then toInt, so an absent key gives 0.
    const auto number = [&defaults](const key::Number &k) { return defaults.value(k.name).toString().toInt(); };
    const auto text = [&defaults](const key::Text &k) { return defaults.value(k.name).toString(); };

    tries_spinBox->setValue(number(key::max_tries));
    wait_spinBox->setValue(number(key::retry_wait));
    time_out_spinBox->setValue(number(key::timeout));
    connections_spinBox->setValue(number(key::connections));
    chunk_size_spinBox->setValue(number(key::chunk_size));
    wait_queue_time->setTime(QTime(0, 0));
    download_folder_lineEdit->setText(text(key::download_path));
    volume_dial->setValue(number(key::sound_volume));
    selectText(notification_comboBox, text(key::notification));
    // A style change here fires styleComboBoxChanged, which refills the schemes from the stored
    // scheme. The default scheme is selected after that, and setDarkLightIcon runs last with the
    // default theme so the opening icon does not replace it.
    selectText(style_comboBox, text(key::style));
    lang_comboBox->setCurrentIndex(std::max(0, lang_comboBox->findData(text(key::locale))));
    selectText(icons_size_comboBox, QString::number(number(key::toolbar_icon_size)));
    selectText(color_comboBox, text(key::color_scheme));
    setDarkLightIcon(text(key::icons));
    fontComboBox->setCurrentFont(QFont(text(key::font)));
    font_size_spinBox->setValue(number(key::font_size));

    dont_check_certificate_checkBox->setChecked(false);
    look_for_checksum_files_checkBox->setChecked(key::look_for_checksum_files.fallback);
    subfolder_checkBox->setChecked(true);
    // Sound defaults to on only where it can play.
    enable_notifications_checkBox->setChecked(sound_available_);
    for (QCheckBox *on : {start_zelvaronix_checkBox, hide_window_checkBox, enable_system_tray_checkBox,
                          after_download_checkBox, show_sidepanel_checkbox, show_progress_window_checkbox})
        on->setChecked(true);
    // The menu bar box defaults to on only on Darwin.
    show_menubar_checkbox->setChecked(parent_.os_type == Os::DARWIN);
    for (QCheckBox *off : {startup_checkbox, keep_awake_checkBox, check_clipboard_checkBox,
                           dont_show_add_link_window_checkBox, font_checkBox})
        off->setChecked(false);
    for (QCheckBox *column : std::as_const(column_checkBoxes))
        column->setChecked(true);
    max_links_spinBox->setValue(key::video_finder_max_links.fallback);

    // Each row returns to its fallback sequence, and shortcut_list_ is reset with the table.
    QStringList sequences;
    for (const ShortcutKey &shortcut : shortcutKeys())
        sequences << shortcut.fallback;
    fillShortcutTable(sequences);
}

void PreferencesWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape goes through close(), so closeEvent still saves the geometry.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        Setting_Ui::keyPressEvent(event);
}

void PreferencesWindow::closeEvent(QCloseEvent *event)
{
    // The geometry is saved on every close path, including Cancel and Escape.
    settings_.setValue(u"PreferencesWindow/size"_s, size());
    settings_.setValue(u"PreferencesWindow/position"_s, pos());
    settings_.sync();
    // A hidden main window is shown again when this dialog closes.
    if (parent_.isHidden())
        parent_.showMainWindow();
    event->accept();
}

}  // namespace zdm::gui
