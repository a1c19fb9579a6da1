// What every block of the SPED Fiscal file shares: the opening register with
// its movement indicator, the register lists, the per-register line counters,
// the write hooks and the line count of the closing register.
#pragma once

#include <QString>
#include <deque>
#include <map>

#include "fiscal_files/sped/vnl_txt.h"

// The opening register of a block (x001): IND_MOV 0 with data, 1 without.
class TOpenBlocos {
public:
  int IND_MOV = 1;
};

// A repeated register's list: `Novo` appends an empty register and returns
// it; references stay valid while the list lives.
template <class T>
class TListaRegistrosSped {
public:
  T& Novo() { return itens_.emplace_back(); }
  T& Items(int i) { return itens_.at(std::size_t(i)); }
  const T& Items(int i) const { return itens_.at(std::size_t(i)); }
  int Count() const { return int(itens_.size()); }
  bool Vazia() const { return itens_.empty(); }
  T& Ultimo() { return itens_.back(); }
  auto begin() { return itens_.begin(); }
  auto end() { return itens_.end(); }
  auto begin() const { return itens_.begin(); }
  auto end() const { return itens_.end(); }

private:
  std::deque<T> itens_;
};

// The three hooks of one register: before its lines, on each line, after.
struct TGanchosRegistro {
  TWriteRegistroEvent OnBefore;
  TWriteRegistroEvent OnWrite;
  TWriteRegistroEvent OnAfter;
};

class TBlocoSped : public TVnlSPED {
public:
  // The block's registers freed and created anew, its buffer emptied, its
  // counters at 0.
  virtual void LimparRegistros() = 0;
  // The opening register (x001).
  virtual TOpenBlocos& Abertura() = 0;

  // Lines written of a register code (`QtdRegistro` + code).
  int QtdRegistro(const QString& codigo) const;
  // Lines of the block counted in its closing register (x990).
  int QtdLinhas() const { return qtdLinhas_; }
  void SetQtdLinhas(int n) { qtdLinhas_ = n; }
  TGanchosRegistro& Ganchos(const QString& codigo) { return ganchos_[codigo]; }

protected:
  // Adds a register line through the register's write hook; a line written
  // raises the block's line count and the register's counter.
  bool EscreverRegistro(const QString& codigo, const QString& linha, const TWriteRegistroEvent& gancho = {});
  // A before- or after-hook: what it gives is written (and not counted).
  void EscreverGancho(const TWriteRegistroEvent& gancho);
  void ZerarContagens();
  // The closing line (x990) with the block's line count, itself included,
  // framed by its hooks.
  void EscreverEncerramento(const QString& codigo);

private:
  std::map<QString, int> contagens_;
  std::map<QString, TGanchosRegistro> ganchos_;
  int qtdLinhas_ = 0;
};
