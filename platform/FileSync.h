#pragma once

class QFileDevice;

namespace platform {

// Makes what was written to an open file durable: flushes Qt's buffer and the system's
// cache of the file to disk.
bool syncFile(QFileDevice &file);

} // namespace platform
