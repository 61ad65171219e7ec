/*
 * Offers the drive namespace's mail server to platform tests, and makes a failed certificate fail
 * the test.
 */
#pragma once

#include <gtest/gtest.h>

#include "drive/mail_server.h"

namespace platform {

using drive::MailServer;
using drive::ReadAll;

inline void MakeCertificate(const std::filesystem::path& folder, const std::string& name) {
  ASSERT_TRUE(drive::MakeCertificate(folder, name));
}

}  // namespace platform
