#pragma once

// The form's layout check, shared by the test of the form alone and the test
// of the form inside the main window: where each control sits comes from the
// layout table; what kind of control it is and what it shows at start is
// checked against this list of the test's own. For a QtTest `_data()` and
// its test function; header-only, as the support library has no widgets.

#include "form1.h"
#include "formlayout.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QtTest>

namespace FormLayoutCheck {

inline void addRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("checked"); // -1 where the control has no check state

    struct Start
    {
        const char *kind;
        const char *text;
        int checked = -1;
    };
    const QMap<QString, Start> starts{
        {"Picture1", {"PictureBox", ""}},
        {"Label3", {"QLabel", "X,Y"}},
        {"Frame1", {"QGroupBox", "Wave 1"}},
        {"Label1(0)", {"QLabel", "Frequency (Hz) :"}},
        {"Text1", {"QLineEdit", "1"}},
        {"Label2(0)", {"QLabel", "Amplitude :"}},
        {"Text2", {"QLineEdit", "1"}},
        {"Check1", {"QCheckBox", "Plot this wave", 1}},
        {"Frame2", {"QGroupBox", "Wave 2"}},
        {"Label1(1)", {"QLabel", "Frequency (Hz) :"}},
        {"Text3", {"QLineEdit", "1"}},
        {"Label2(1)", {"QLabel", "Amplitude :"}},
        {"Text4", {"QLineEdit", "1"}},
        {"Check2", {"QCheckBox", "Plot this wave", 1}},
        {"Label4", {"QLabel", "Phase difference (pi values) ="}},
        {"Text5", {"QLineEdit", "0.5"}},
        {"Command1", {"QPushButton", "Plot"}},
        {"Command2", {"QPushButton", "Exit"}},
    };
    QCOMPARE(qsizetype(FormLayout::Controls.size()), starts.size());
    for (const FormLayout::Place &p : FormLayout::Controls) {
        const QString name = QString::fromLatin1(p.name.data(), qsizetype(p.name.size()));
        QVERIFY2(starts.contains(name), qPrintable(name));
        const Start start = starts.value(name);
        QTest::newRow(qPrintable(name))
            << name << QString::fromLatin1(p.container.data(), qsizetype(p.container.size()))
            << QRect(p.left / 15, p.top / 15, p.width / 15, p.height / 15) << QString(start.kind)
            << QString(start.text) << start.checked;
    }
}

inline void check(const Form1 *form)
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, geometry);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, checked);

    auto *widget = form->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(QString(widget->metaObject()->className()), kind);
    const QWidget *parent = widget->parentWidget();
    QCOMPARE(parent == form ? QString("Form1") : parent->objectName(), container);
    QCOMPARE(widget->geometry(), geometry);
    QVERIFY(widget->isVisible());

    QString shown;
    if (auto *label = qobject_cast<QLabel *>(widget))
        shown = label->text();
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        shown = edit->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        shown = button->text();
    else if (auto *box = qobject_cast<QGroupBox *>(widget))
        shown = box->title();
    QCOMPARE(shown, text);

    auto *check = qobject_cast<QCheckBox *>(widget);
    QCOMPARE(check ? int(check->isChecked()) : -1, checked);
}

} // namespace FormLayoutCheck
