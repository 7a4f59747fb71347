// SPDX-License-Identifier: MIT
// The language of the window: the catalogue of text/translate.h for our own
// texts (the widgets' tr() and rsa.ui included) and Qt's own translations for
// its dialogs, chosen by the Language menu (remembered) or by the locale.
#ifndef CONTROLS_TRANSLATOR_H
#define CONTROLS_TRANSLATOR_H

#include <QTranslator>

#include "text/translate.h"

// A translator that answers from the compiled catalogue, and nothing where
// the catalogue has no text (so that Qt's own translator answers for Qt's).
class CatalogueTranslator : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override;
  bool isEmpty() const override { return false; }
};

// The QSettings key of the language chosen in the Language menu: "en" or "de".
inline constexpr const char* kLanguageSetting = "language";

// ChosenLanguage(): the language saved by the Language menu, else the one
// the environment names (as gettext reads LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
i18n::Language ChosenLanguage();

// SaveLanguage(language): remembers the language for the next start.
void SaveLanguage(i18n::Language language);

// UseLanguage(language): every text from now on in the language: the
// catalogue's, Qt's own dialogs' (qtbase from Qt's translations) and the
// locale of numbers in prose. Call once QCoreApplication exists.
void UseLanguage(i18n::Language language);

#endif
