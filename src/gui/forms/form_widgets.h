#pragma once
// Small makers the form classes share: a widget with its object name, a
// frame without a border, a time editor showing "H:mm".

#include "forms/customized_widgets.h"

#include <QFrame>
#include <QString>

namespace zdm::gui::form {

template <typename W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

inline QFrame *frame(QWidget *parent, const char *name)
{
    auto *f = named(new QFrame(parent), name);
    f->setFrameShape(QFrame::NoFrame);
    return f;
}

inline MyQDateTimeEdit *timeEdit(QWidget *parent, const char *name, const QString &accessible)
{
    auto *edit = named(new MyQDateTimeEdit(parent), name);
    edit->setDisplayFormat(QStringLiteral("H:mm"));
    edit->setAccessibleName(accessible);
    return edit;
}

}  // namespace zdm::gui::form
