#pragma once
// Small builders the progress and after-download forms share: each makes a
// widget with its object name, puts it into a layout and gives it a name a
// screen reader can say.

#include "resources/resources.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace zdm::gui::form {

// A label with `text`; its accessible name is `accessible_name`, or the
// text without surrounding blanks when none is given.
inline QLabel *addLabel(QWidget *parent, QBoxLayout *layout, const char *name, const QString &text,
                        const QString &accessible_name = QString())
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(accessible_name.isEmpty() ? text.simplified() : accessible_name);
    layout->addWidget(label);
    return label;
}

// A push button with the theme icon `icon`, named by its text.
inline QPushButton *addButton(QWidget *parent, QBoxLayout *row, const char *name, const QString &text,
                              const QString &icon_prefix, const QString &icon)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(text.trimmed());
    button->setIcon(themeIcon(icon_prefix, icon));
    row->addWidget(button);
    return button;
}

}  // namespace zdm::gui::form
