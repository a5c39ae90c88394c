// SPDX-License-Identifier: MIT
// Qt's own texts (context menus, standard buttons) in German, whatever the system's
// language: the program speaks German throughout.
#pragma once

// Loads Qt's German translations from Qt's translations folder where they are installed;
// answers whether they were. Without them Qt's texts stay English.
bool loadGermanTranslations();
