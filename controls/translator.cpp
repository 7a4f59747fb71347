// SPDX-License-Identifier: MIT
#include "controls/translator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>

QString CatalogueTranslator::translate(const char* context, const char* sourceText,
                                       const char* disambiguation, int n) const {
  // A null QString tells Qt that this translator has no answer, and it then asks the next one
  // installed.
  if (context == nullptr || sourceText == nullptr) return {};
  std::optional<std::uint64_t> count;
  // Qt passes -1 when the text has no number in it, which leaves count empty.
  if (n >= 0) count = static_cast<std::uint64_t>(n);
  const std::optional<std::string> text =
      i18n::Translation(context, sourceText, disambiguation, count);
  return text ? QString::fromStdString(*text) : QString();
}

i18n::Language ChosenLanguage() {
  const QString saved = QSettings().value(kLanguageSetting).toString();
  if (!saved.isEmpty()) {
    // A saved code that names no known language is passed over, and the environment decides as if
    // nothing were saved.
    if (const auto language = i18n::LanguageFromCode(saved.toStdString())) return *language;
  }
  return i18n::LanguageFromEnvironment();
}

void SaveLanguage(i18n::Language language) {
  QSettings().setValue(kLanguageSetting, QString::fromLatin1(i18n::Code(language)));
}

// Needs the application object to exist. The catalogue is made once and stays installed, while
// Qt's own translator is replaced at each call. The language is set first, because installing a
// translator announces a language change, and texts fetched then must already be in the new one.
void UseLanguage(i18n::Language language) {
  i18n::SetLanguage(language);
  static CatalogueTranslator* catalogue = nullptr;
  static QTranslator* qt = nullptr;
  if (catalogue == nullptr) {
    catalogue = new CatalogueTranslator(QCoreApplication::instance());
    QCoreApplication::installTranslator(catalogue);
  }
  if (qt != nullptr) {
    QCoreApplication::removeTranslator(qt);
    delete qt;
    qt = nullptr;
  }
  if (language == i18n::Language::German) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::German), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      qt = translator;
      QCoreApplication::installTranslator(qt);
      // Ours answers first for our texts; Qt's answers for Qt's.
      QCoreApplication::removeTranslator(catalogue);
      // Qt asks the translator installed last first, so the catalogue is taken out and put back to
      // come ahead of the one just added.
      QCoreApplication::installTranslator(catalogue);
    } else {
      delete translator;
    }
  }
}
