// The Gertec micro-terminals' server library (`mt_startserver` ...
// `mt_carret`): the program listens on the configured address; each
// terminal connects from its own address and announces its number (0 to
// 255). A key pressed on a terminal, or the end of its own line editing, is
// told to the program as a notification (29 key, 45 edit string, with the
// terminal's number), queued and delivered by `ProcessarPMTG` on the
// program's thread, one at a time. The display has two lines of 20.
//
// Where to listen comes from "PMTG.ini" in the folder of `DefinirPastaPMTG`:
//
//     [Servidor]
//     Endereco=0.0.0.0:5800
//
// The bytes are described in docs/microterminais.md.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

inline constexpr int kNotificacaoTecla = 29, kNotificacaoEdicao = 45;

void DefinirPastaPMTG(const QString& pasta);
// The window's notification: (WParam, LParam) with the terminal in the
// low 16 bits of LParam.
using TNotificacaoPMTG = std::function<void(int wparam, int lparam)>;

// 1 when the server listens.
int mt_startserver(const TNotificacaoPMTG& janela, int reservado, int mensagem);
void mt_finishserver();
// 256 IPv4 addresses in network byte order (0 for a number never seen).
void mt_connectlist(std::uint32_t* lista);
void mt_getkey(int terminal, char* buffer);
void mt_geteditstring(int terminal, char* buffer);
void mt_seteditstring(int terminal, const char* inicial, int a, int b);
void mt_dispch(int terminal, char c);
void mt_dispstr(int terminal, const char* texto);
void mt_gotoxy(int terminal, int linha, int coluna);
void mt_linefeed(int terminal);
void mt_carret(int terminal);

// Takes in what the terminals sent and delivers the queued notifications.
void ProcessarPMTG();
// The port the server listens on (0 when stopped).
quint16 PortaPMTG();
