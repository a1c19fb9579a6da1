// The nozzles and tanks as the fuel sale screen reads them, and the poll of
// the pump concentrator: each read fuelling matched to its nozzle (by the
// concentrator's code) and the tank's fuel, and handed to the launch. On the
// network database; reads throw ErroBanco.
#pragma once

#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "fuel/dados/lancamento_lume.h"

class TConexao;

struct TBicoLume {
  bool Existe = false;
  qint64 Recno = 0;
  QString Nome, Tanque, Status;
  double Preco = 0;
};

struct TTanqueLume {
  bool Existe = false;
  qint64 Recno = 0;
  QString Nome, Material, Codigo;
  double Ocupacao = 0;
};

class TBicosLume {
public:
  explicit TBicosLume(TConexao& rede) : m_rede(rede) {}
  // Every nozzle as (name, status), by name.
  std::vector<std::pair<QString, QString>> Lista();
  // The first nozzle of that name, or of that concentrator code.
  TBicoLume Bico(const QString& nome);
  TBicoLume BicoDoConcentrador(const QString& codigo);
  // The first tank of that name.
  TTanqueLume Tanque(const QString& nome);
  // The nozzles not disabled: the reads of one poll.
  int BicosAtivos();
  bool ProdutoExiste(const QString& codigo, const QString& empresa);
  // A tank stores the product of that code (a fuel, sold by nozzle only).
  bool ProdutoDeTanque(const QString& codigo);

private:
  TConexao& m_rede;
};

// What one read of a poll came to.
struct TOcorrenciaCaptura {
  enum class Tipo { BicoDesconhecido, SemTanque, Recusada, Lancada };
  Tipo Ocorrencia = Tipo::Lancada;
  QString Codigo, Bico;
  double Litros = 0, Valor = 0;
  // The message after the user's nickname (not for a launch).
  QString Texto;
  QString Numero;
  // A reading not recorded went back to the concentrator (read again later).
  bool Devolvida = false;
};

struct TResultadoCaptura {
  bool Comunicou = false;
  std::vector<TOcorrenciaCaptura> Ocorrencias;
};

using TLancarAbastecimento =
    std::function<TResultadoItemLume(const QString& bico, double litros, double valor, const QString& codigo)>;

// One poll: the library's port n opened, one read per nozzle not disabled,
// each fuelling launched, the port closed in every case. A reading that
// cannot be recorded (a code no nozzle has, a nozzle without tank, a
// refused launch) is given back to the concentrator and ends the poll; its
// message gives its code, litres and value. One the concentrator would not
// take back is lost and logged.
TResultadoCaptura CapturarAbastecimentos(TBicosLume& bicos, int porta, const TLancarAbastecimento& lancar);
// The litres and value of a reading as its messages give them:
// " Abastecimento: 10,123 L, R$ 55,67."
QString TextoLeituraPerdida(double litros, double valor);
