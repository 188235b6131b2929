/*
 * Draws random secrets and hashes given ones; both come back as lowercase hexadecimal of fixed
 * length, 32 digits for a secret and 64 for a hash.
 */
#include "server/auth/secrets.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <fmt/format.h>

namespace pipfort::server {

std::string NewSecret() {
    QRandomGenerator& source = *QRandomGenerator::system();
    return fmt::format("{:016x}{:016x}", source.generate64(), source.generate64());
}

std::string HashSecret(std::string_view secret) {
    const QByteArrayView bytes(secret.data(), std::ssize(secret));
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

}  // namespace pipfort::server
