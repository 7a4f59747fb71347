// SPDX-License-Identifier: MIT
// Reading the parameters at the start of a fuzz input.
#ifndef FUZZING_INPUT_H
#define FUZZING_INPUT_H

#include <cstddef>
#include <cstdint>

// ReadParameter(data, size, bytes): the next `bytes` bytes of the input as a
// little-endian number, moving past them; bytes past the end count as zero.
inline std::uint64_t ReadParameter(const std::uint8_t*& data, std::size_t& size, int bytes) {
  std::uint64_t value = 0;
  for (int i = 0; i < bytes && size > 0; ++i, ++data, --size) {
    value |= std::uint64_t{*data} << (8 * i);
  }
  return value;
}

#endif
