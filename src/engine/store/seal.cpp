/*
 * Encrypts byte strings with libsodium under one key and derives keyed hashes from them. close()
 * lays out nonce, tag and ciphertext in that order, and open() splits them by the same sizes. Both
 * ways of getting started, randomKey() and the constructor, initialize the library first; doing so
 * again is harmless.
 */
#include "engine/store/seal.h"

#include <sodium.h>

#include <stdexcept>

namespace qv {
namespace {

constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

const unsigned char* in(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void startSodium() {
  if (sodium_init() < 0) throw std::runtime_error("there is no source of randomness");
}

}  // namespace

std::string Seal::randomKey() {
  startSodium();
  std::string key(crypto_secretbox_KEYBYTES, 0);
  crypto_secretbox_keygen(out(key));
  return key;
}

Seal::Seal(std::string key) : key_(std::move(key)) {
  startSodium();
  if (key_.size() != crypto_secretbox_KEYBYTES) throw std::runtime_error("the key is damaged");
}

std::string Seal::close(std::string_view plain) const {
  std::string sealed(kOverhead + plain.size(), 0);
  // A fresh nonce makes equal texts seal to different bytes, so sealed text cannot serve as a
  // lookup key; alias() can.
  randombytes_buf(out(sealed), kNonceSize);
  crypto_secretbox_easy(out(sealed) + kNonceSize, in(plain), plain.size(), in(sealed), in(key_));
  return sealed;
}

std::optional<std::string> Seal::open(std::string_view sealed) const {
  // Without this the subtraction below would wrap around. Input of exactly kOverhead bytes may
  // still open, to an empty text.
  if (sealed.size() < kOverhead) return std::nullopt;
  std::string plain(sealed.size() - kOverhead, 0);
  const std::string_view box = sealed.substr(kNonceSize);
  if (crypto_secretbox_open_easy(out(plain), in(box), box.size(), in(sealed), in(key_)) != 0) return std::nullopt;
  return plain;
}

std::string Seal::alias(std::string_view text) const {
  std::string hash(crypto_generichash_BYTES_MIN, 0);
  // Keyed, so another key gives the same text another alias.
  crypto_generichash(out(hash), hash.size(), in(text), text.size(), in(key_), key_.size());
  return hash;
}

}  // namespace qv
