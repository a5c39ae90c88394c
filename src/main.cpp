// SPDX-License-Identifier: MIT
// Program entry: start the application, create the main window, run the message loop.
#include "Unit1.h"
#include "application.h"

int main(int argc, char* argv[])
{
    Application->Initialize(argc, argv);
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
