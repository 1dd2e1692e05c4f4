#include "platform/registry.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <cstdlib>
#include <system_error>

namespace kelvor::platform {
namespace {

QString FileName(const std::filesystem::path& p) {
  return QString::fromStdString(p.string());
}

QString Key(std::string_view name) {
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Writes one value, creating the key when missing; false when it cannot be written.
bool SetValue(const std::filesystem::path& file, std::string_view name, const QVariant& value) {
  std::error_code ec;
  if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path(), ec);
  QSettings settings(FileName(file), QSettings::IniFormat);
  settings.setValue(Key(name), value);
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace

bool RegistryKey::Exists() const {
  std::error_code ec;
  return std::filesystem::is_regular_file(file_, ec);
}

std::optional<std::vector<uint8_t>> RegistryKey::QueryBinary(std::string_view name) const {
  if (!Exists()) return std::nullopt;
  const QSettings settings(FileName(file_), QSettings::IniFormat);
  const QVariant value = settings.value(Key(name));
  if (!value.isValid()) return std::nullopt;
  if (value.typeId() == QMetaType::QByteArray) {
    const QByteArray bytes = value.toByteArray();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
  }
  // A plain entry arrives as a string and must be a decimal that fits one byte: "3" gives {3},
  // while "256" and "0x3" give nullopt.
  if (value.typeId() == QMetaType::QString) {
    bool number = false;
    const uint32_t n = value.toString().trimmed().toUInt(&number, 10);
    if (number && n <= 0xFF) return std::vector<uint8_t>{static_cast<uint8_t>(n)};
  }
  return std::nullopt;
}

bool RegistryKey::SetBinary(std::string_view name, std::span<const uint8_t> bytes) const {
  return SetValue(file_, name,
                  QByteArray(reinterpret_cast<const char*>(bytes.data()),
                             static_cast<qsizetype>(bytes.size())));
}

std::optional<int64_t> RegistryKey::QueryNumber(std::string_view name) const {
  if (!Exists()) return std::nullopt;
  const QSettings settings(FileName(file_), QSettings::IniFormat);
  const QVariant value = settings.value(Key(name));
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  bool number = false;
  const qlonglong n = value.toString().trimmed().toLongLong(&number, 10);
  if (!number) return std::nullopt;
  return static_cast<int64_t>(n);
}

bool RegistryKey::SetNumber(std::string_view name, int64_t value) const {
  return SetValue(file_, name, QString::number(static_cast<qlonglong>(value)));
}

std::filesystem::path PanelRegistryFile() {
  // An empty variable counts as unset.
  if (const char* file = std::getenv("KELVOR_SETTINGS"); file && *file) return file;
  const QSettings place(QSettings::IniFormat, QSettings::UserScope, "Torvia", "KelvorDryer");
  return place.fileName().toStdString();
}

}  // namespace kelvor::platform
