/*
 * Builds the key-capture window and turns each key press into the portable shortcut text Qt uses.
 * keySequenceText keeps only the Ctrl, Shift, Alt and Meta flags. For a bare modifier key it
 * prints the held modifiers with the key A and chops that last character off. keyPressEvent shows
 * that text in the bold label, but keeps it as the shortcut only when a non-modifier key was
 * pressed. OK passes the last kept text to the callback, which may be empty, and closes.
 */
#include "dialogs/key_capturing.h"

#include "forms/form_builders.h"
#include "resources/resources.h"
#include "resources/translation_contexts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

bool isModifierKey(int key)
{
    // Key_unknown counts as a modifier, so a key Qt cannot name never becomes a shortcut; the
    // label shows only the held modifiers.
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R || key == Qt::Key_unknown;
}

}  // namespace

QString keySequenceText(Qt::KeyboardModifiers modifiers, int key)
{
    // Flags outside these four, such as the keypad flag, are dropped, so they never appear in the
    // text.
    modifiers &= Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;
    // Qt builds no sequence from modifiers alone, so A is used as the key and chopped(1) removes
    // its one character: holding Ctrl and Shift gives "Ctrl+Shift+A", then "Ctrl+Shift+". With no
    // modifiers held this gives an empty text.
    if (isModifierKey(key))
        return QKeySequence(QKeyCombination(modifiers, Qt::Key_A))
            .toString(QKeySequence::PortableText)
            .chopped(1);
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key))).toString(QKeySequence::PortableText);
}

KeyCapturingWindow::KeyCapturingWindow(Callback callback, QSettings &settings, QWidget *parent)
    : QWidget(parent), callback_(std::move(callback))
{
    setObjectName(u"KeyCapturingWindow"_s);
    applyLocale(*this, settings);
    setWindowIcon(windowIcon());
    setWindowTitle(setting_ui_tr::tr("Preferences"));
    setMinimumSize(300, 120);

    auto *layout = new QVBoxLayout(this);
    capture_label = form::addLabel(this, layout, "capture_label", setting_ui_tr::tr("Press new keys"));
    show_captured_keys_label =
        form::addLabel(this, layout, "show_captured_keys_label", QString(), setting_ui_tr::tr("Keys"));
    show_captured_keys_label->setAlignment(Qt::AlignCenter);
    QFont bold = show_captured_keys_label->font();
    bold.setBold(true);
    show_captured_keys_label->setFont(bold);

    const QString prefix = iconPrefix(settings);
    auto *row = new QHBoxLayout();
    row->addStretch(1);
    cancel_pushButton =
        form::addButton(this, row, "cancel_pushButton", setting_ui_tr::tr("Cancel"), prefix, u"remove"_s);
    ok_pushButton = form::addButton(this, row, "ok_pushButton", setting_ui_tr::tr("OK"), prefix, u"ok"_s);
    layout->addLayout(row);
    // The keys belong to the capture, not to the buttons.
    for (QPushButton *button : {cancel_pushButton, ok_pushButton}) {
        // Without focus the buttons never take Space or Enter, so those keys reach keyPressEvent
        // and can be captured; clicking still works, and turning autoDefault off keeps Enter from
        // clicking one.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
    }
    // The window itself takes the keyboard focus, so presses land in keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);

    // Cancel closes without calling the callback.
    connect(cancel_pushButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ok_pushButton, &QPushButton::clicked, this, &KeyCapturingWindow::okPushButtonPressed);
}

void KeyCapturingWindow::keyPressEvent(QKeyEvent *event)
{
    const QString shown = keySequenceText(event->modifiers(), event->key());
    // Modifiers alone ("Ctrl+") are shown while held, but are no shortcut.
    keys_ = isModifierKey(event->key()) ? QString() : shown;
    // The label shows even a modifier-only press, so the user sees what is held. The accessible
    // name falls back to "Keys" when the text is empty.
    show_captured_keys_label->setText(shown);
    show_captured_keys_label->setAccessibleName(shown.isEmpty() ? setting_ui_tr::tr("Keys") : shown);
    // Accepting keeps the press from reaching the parent widget.
    event->accept();
}

void KeyCapturingWindow::okPushButtonPressed()
{
    // keys_ is empty when no key was pressed or the last press was a modifier alone; the callback
    // still gets that empty text.
    if (callback_)
        callback_(keys_);
    close();
}

}  // namespace zdm::gui
