// The resident memory of this process, as the desktop benchmarks report it.
#pragma once

#include <QByteArray>
#include <QFile>

// In kB, from /proc/self/status; -1 when it cannot be read.
inline long ResidentKo() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (QByteArray ligne = status.readLine(); !ligne.isEmpty(); ligne = status.readLine()) {
    if (ligne.startsWith("VmRSS:")) return ligne.mid(6).trimmed().split(' ').front().toLong();
  }
  return -1;
}
