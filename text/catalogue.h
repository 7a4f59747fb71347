// SPDX-License-Identifier: MIT
// The translations compiled into the program: the build writes them from
// translations/*.ts (tools/tscatalogue.cpp). Finished translations only.
#ifndef TEXT_CATALOGUE_H
#define TEXT_CATALOGUE_H

#include <cstddef>

namespace i18n::catalogue {

// One translated text: its context, source and disambiguation (empty for
// none) and its forms: one for a text without plural forms, else the form
// for n = 1 and the form for other n.
struct Entry {
  const char* context;
  const char* source;
  const char* disambiguation;
  const char* forms[2];
};

struct Table {
  const Entry* entries;
  std::size_t size;
};

// German(): translations/rsa-demo_de.ts. EnglishPlurals(): the English
// plural forms of translations/rsa-demo_en.ts.
Table German();
Table EnglishPlurals();

}  // namespace i18n::catalogue

#endif
