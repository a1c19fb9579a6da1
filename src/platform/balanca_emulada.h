// The scale libraries the register calls (PCSCALE.DLL and PcScale of the
// Filizola models, P05.DLL of the Toledo scales), each a thin facade over
// one emulated scale: the weight on its platform in grams and its state.
// Each library answers in its own codes.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

struct TBalancaEmulada {
  enum class Estado { Estavel, Oscilando, Sobrecarga, SemResposta };
  int Gramas = 0;
  Estado Situacao = Estado::Estavel;
  int Decimais = 3;              // decimals the scale reports (PcScale code 8)
  int ErroConexao = 0;           // a negative code `AttachScale` answers (0: attaches)
  bool PortaAbre = true;         // `AbrePorta` opens the port
  QString Nome = QStringLiteral("FILIZOLA BPS15");
  QStringList Chamadas;          // "AttachScale(3,2400,7,2,2)", "ReadScale", "AbrePorta(2,3,4,0)" ...
};

// The one scale of the program (tests place weights on it).
TBalancaEmulada& BalancaEmulada();

// PCSCALE.DLL. `AttachScale` fills the handle: 0 or more attached, a
// negative error code otherwise. `ReadScale`: 0 read error, 1 oscillating,
// 3 overload, 2 a reading; `peso` holds the weight in whole grams (9
// characters, zero-filled).
int AttachScale(std::uint32_t* handle, int porta, int velocidade, int bits, int paridade, int paradas);
int ReadScale(std::uint32_t handle, int canal, QString& peso, QString& tara, QString& preco, QString& estado);

// PcScale. `ObtemInformacao` code 0: the status (0 no communication,
// 1 oscillating, 2 stable, 3 overload); code 1: the weight in grams; code
// 8: the number of decimals.
void InicializaLeitura(int canal);
int ObtemInformacao(int canal, int codigo);
bool ObtemParametrosBalanca(int canal, int& modelo, int& capacidade, int& divisao);
QString ObtemNomeBalanca(int modelo);

// P05.DLL. `AbrePorta`: 1 the port is open. `PegaPeso`: 1 and the weight in
// whole grams in `peso`.
int AbrePorta(int porta, int velocidade, int bits, int paridade);
int PegaPeso(int canal, QString& peso, const QString& pasta);
