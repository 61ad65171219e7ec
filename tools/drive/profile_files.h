#pragma once

#include <string>
#include <string_view>

#include "drive/driver.h"

// What a script can check of the files that the game writes into its profile folder, and of the mail it sends.
namespace drive {

// Starts a mail server on loopback, which asks for STARTTLS, in the folder "mail" of the profile, and names it in
// the profile's flavour: the game sends its feedback there from its next start. The server stays up across the
// script's restarts, until the script ends.
void StartMailServer();
// Waits, by the real clock, until a mail that the server received shows a line that is exactly `line`: a header as
// "Subject: ..." (decoded), or a line of the body.
void ExpectMail(Driver& driver, std::string_view line, double seconds);
// The file, by its path in the profile folder, holds a line that is exactly `line`, `count` times.
void ExpectFileLines(std::string_view file, int count, std::string_view line);
// The file, by its path in the profile folder, is a picture of that size, and not all of one colour.
void ExpectPicture(std::string_view file, int width, int height);
// The folder, by its path in the profile folder, made empty if need be, takes no writes: its rights to be written are
// taken away. Rights don't stop the machine's administrator, so where the driver runs as that, a file stands in the
// folder's place, below which nothing can be made.
void MakeUnwritable(std::string_view folder);

}  // namespace drive
