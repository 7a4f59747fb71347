// SPDX-License-Identifier: MIT
// One column of the key rows (public or private exponents) as list items.
#ifndef RSA_KEYCOLUMN_H
#define RSA_KEYCOLUMN_H

#include <memory>

#include "controls/listbox.h"
#include "session/keyrowcache.h"
#include "text/numbertext.h"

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

  std::string Note(std::int64_t row) const override {
    const KeyPair pair = rows_->Row(row);
    if (pair.e != pair.d) return {};
    return "e = d = " + DecimalText(pair.e) +
           ": this key is its own inverse, so encrypting and decrypting are the same operation.";
  }

 private:
  std::shared_ptr<KeyRowCache> rows_;  // shared by both columns
  Side side_;
};

#endif
