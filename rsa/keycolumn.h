// SPDX-License-Identifier: MIT
// One column of the key rows (public or private exponents) as list items.
#ifndef RSA_KEYCOLUMN_H
#define RSA_KEYCOLUMN_H

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>

#include "controls/listbox.h"
#include "session/keyrowcache.h"
#include "text/numbertext.h"
#include "text/translate.h"

class KeyColumn : public ItemSource {
 public:
  enum class Side { Public, Private };

  KeyColumn(std::shared_ptr<KeyRowCache> rows, Side side) : rows_(std::move(rows)), side_(side) {}

  std::string Text(std::int64_t row) const override {
    const KeyPair pair = rows_->Row(row);
    return DecimalText(side_ == Side::Public ? pair.e : pair.d);
  }

  std::string WidestText() const override {
    // Both exponents lie in 2 .. phi - 1.
    return DecimalText(rows_->Pairs().Phi() - 1);
  }

  // Typed digits lead to that public exponent, or the nearest above it
  // (the last row when none is), in either column of the key pairs.
  std::optional<std::int64_t> RowFor(std::string_view typed) const override {
    if (typed.empty() || typed.size() > 18 ||
        typed.find_first_not_of("0123456789") != std::string_view::npos) {
      return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char digit : typed) value = value * 10 + (digit - '0');
    return std::min(rows_->Pairs().RowFrom(value), rows_->Pairs().Count() - 1);
  }

  std::string Note(std::int64_t row) const override {
    const KeyPair pair = rows_->Row(row);
    if (pair.e != pair.d) return {};
    return i18n::Format(i18n::translate("rsa/keycolumn",
                                        "e = d = %1: this key is its own inverse, so encrypting "
                                        "and decrypting are the same operation."),
                        DecimalText(pair.e));
  }

 private:
  std::shared_ptr<KeyRowCache> rows_;  // shared by both columns
  Side side_;
};

#endif
