// Un servidor HTTP mínimo en 127.0.0.1 (puerto libre que elige el sistema), en su propio hilo: sirve a las
// pruebas de "Actualizar sorteos" respuestas fijas por ruta sin salir nunca de la máquina, también mientras
// la prueba espera a otro proceso. Una ruta que "calla" acepta la conexión y no contesta nunca.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <arpa/inet.h>
#include <atomic>
#include <map>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

class ServidorLocal {
  public:
    // Fixed reply for one path; calla keeps the connection open with nothing written until the
    // server is destroyed.
    struct Respuesta {
        int estado = 200;
        QByteArray cuerpo;
        bool calla = false;
    };

    // Binding to port 0 lets the system choose a free port, which getsockname reads back. On any
    // failure the constructor returns with puerto_ at 0 and no thread, so escucha() reports false.
    explicit ServidorLocal(std::map<QByteArray, Respuesta> rutas) : rutas_(std::move(rutas)) {
        escucha_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in direccion{};
        direccion.sin_family = AF_INET;
        direccion.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        direccion.sin_port = 0;
        socklen_t largo = sizeof direccion;
        if (::bind(escucha_, reinterpret_cast<sockaddr*>(&direccion), largo) != 0 ||
            ::listen(escucha_, 8) != 0 ||
            ::getsockname(escucha_, reinterpret_cast<sockaddr*>(&direccion), &largo) != 0)
            return;
        puerto_ = ntohs(direccion.sin_port);
        hilo_ = std::thread([this] { Atender(); });
    }
    // The thread notices parar_ within one 50 ms poll. Silent connections are closed only after
    // join, since the thread is what adds to callados_.
    ~ServidorLocal() {
        parar_ = true;
        if (hilo_.joinable()) hilo_.join();
        for (const int c : callados_)
            ::close(c);
        ::close(escucha_);
    }

    bool escucha() const { return puerto_ != 0; }
    QString url(const char* ruta) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(puerto_).arg(QLatin1String(ruta));
    }

  private:
    // Serves one connection at a time. It reads until the blank line ending the headers, 64 KiB, a
    // closed socket or 2 s of silence. It then answers by the second word of the request line; for
    // example, GET /a HTTP/1.1 looks up /a.
    void Atender() {
        while (!parar_) {
            pollfd p{escucha_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const int conexion = ::accept(escucha_, nullptr, nullptr);
            if (conexion < 0) continue;
            QByteArray peticion;
            char trozo[4096];
            while (!peticion.contains("\r\n\r\n") && peticion.size() < 65536) {
                pollfd q{conexion, POLLIN, 0};
                if (::poll(&q, 1, 2000) <= 0) break;
                const ssize_t n = ::recv(conexion, trozo, sizeof trozo, 0);
                if (n <= 0) break;
                peticion.append(trozo, n);
            }
            const QList<QByteArray> linea = peticion.left(peticion.indexOf('\r')).split(' ');
            const QByteArray ruta = linea.size() > 1 ? linea[1] : QByteArray();
            const auto r = rutas_.find(ruta);
            if (r != rutas_.end() && r->second.calla) {
                callados_.push_back(conexion);
                continue;
            }
            // Paths not in the map get a 404 with a fixed body.
            const Respuesta respuesta = r != rutas_.end() ? r->second : Respuesta{404, "no está", false};
            QByteArray texto = "HTTP/1.1 " + QByteArray::number(respuesta.estado) +
                               (respuesta.estado == 200 ? " OK" : " Error") +
                               "\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                               QByteArray::number(respuesta.cuerpo.size()) + "\r\n\r\n" + respuesta.cuerpo;
            // MSG_NOSIGNAL: el cliente puede cortar a medias (respuesta demasiado grande) sin matar la
            // prueba.
            for (qsizetype hecho = 0; hecho < texto.size();) {
                // send may write only part of the reply, so the loop resumes from hecho until all
                // is sent or a write fails.
                const ssize_t n = ::send(conexion, texto.constData() + hecho,
                                         static_cast<std::size_t>(texto.size() - hecho), MSG_NOSIGNAL);
                if (n <= 0) break;
                hecho += n;
            }
            ::close(conexion);
        }
    }

    std::map<QByteArray, Respuesta> rutas_;
    int escucha_ = -1;
    quint16 puerto_ = 0;
    // Atomic because the test thread writes it while the server thread reads it.
    std::atomic<bool> parar_{false};
    std::thread hilo_;
    std::vector<int> callados_;
};
