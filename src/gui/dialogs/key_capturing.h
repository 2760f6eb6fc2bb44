#pragma once
// A small window that captures one key sequence: every key press shows the
// pressed modifiers and key ("Ctrl+Shift+K"); OK hands that text to the
// callback and closes, Cancel closes.

#include <QKeySequence>
#include <QString>
#include <QWidget>

#include <functional>

class QKeyEvent;
class QLabel;
class QPushButton;
class QSettings;

namespace zdm::gui {

// The text of the sequence of `modifiers` and `key` in Qt's portable form;
// a modifier key alone gives only the modifiers ("Ctrl+").
QString keySequenceText(Qt::KeyboardModifiers modifiers, int key);

class KeyCapturingWindow : public QWidget {
    Q_OBJECT
public:
    using Callback = std::function<void(const QString &keys)>;
    KeyCapturingWindow(Callback callback, QSettings &settings, QWidget *parent = nullptr);

    QLabel *capture_label = nullptr;
    QLabel *show_captured_keys_label = nullptr;
    QPushButton *cancel_pushButton = nullptr;
    QPushButton *ok_pushButton = nullptr;

    void okPushButtonPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Callback callback_;
    QString keys_;
};

}  // namespace zdm::gui
