#pragma once
// Failures of the system below the write layer that a test cannot bring about
// on a local disk.

// While one lives, every fsync of a folder fails with EIO (as on a network
// share whose server drops the request); files still sync.
class AwariaSynchronizacjiFolderu {
 public:
  AwariaSynchronizacjiFolderu();
  ~AwariaSynchronizacjiFolderu();
  AwariaSynchronizacjiFolderu(const AwariaSynchronizacjiFolderu&) = delete;
  AwariaSynchronizacjiFolderu& operator=(const AwariaSynchronizacjiFolderu&) = delete;
  // How many folder syncs failed so far, so a test knows the failure was met.
  int Ile() const;
};
