// SPDX-License-Identifier: MIT
// The base of the widget tests: every test function gets a main window of its own, shown
// and active, and destroyed after it; find() looks up its controls by their layout names.
#pragma once

#include "Unit1.h"
#include "findcontrol.h"

#include <QObject>
#include <memory>

class FormTestBase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

protected:
    TForm1* window() const { return form_.get(); }

private:
    virtual std::unique_ptr<TForm1> makeForm() const = 0;

    std::unique_ptr<TForm1> form_;
};

// Form is the window class the tests build: TForm1 or one derived from it.
template <class Form = TForm1> class FormTest : public FormTestBase
{
protected:
    Form* form() const { return static_cast<Form*>(window()); }
    template <class Control = QWidget> Control* find(const char* name) const
    {
        return findControl<Control>(window(), name);
    }

private:
    std::unique_ptr<TForm1> makeForm() const override { return std::make_unique<Form>(); }
};
