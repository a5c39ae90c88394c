// SPDX-License-Identifier: MIT
// The application object: it starts the GUI, creates the forms, runs the message loop
// and lets a long-running handler pass pending messages on.
#pragma once

#include <memory>
#include <vector>

class QApplication;
class TForm;

class TApplication
{
public:
    TApplication();
    ~TApplication();

    // Starts the GUI, with Qt's own texts in German; argc and argv must outlive it.
    void Initialize(int& argc, char** argv);

    // Creates a form; the first one created becomes the main form, whose icon becomes
    // the application's.
    template <class Form> void CreateForm(Form*& reference)
    {
        reference = new Form();
        addForm(reference);
    }

    // Shows the main form and dispatches events until the main form is closed.
    void Run();

    // Handles all pending messages. If the main form was closed meanwhile, the program
    // ends here: the message loop would end anyway, and nothing below may show more.
    void ProcessMessages();

    // Marks the application as ending and leaves the message loop.
    void Terminate();

private:
    void addForm(TForm* form);
    // Destroys the forms, then the GUI; also when Halt ends the program.
    void shutdown();

    std::unique_ptr<QApplication> gui_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
};

// The one application object of the program.
extern TApplication* const Application;
