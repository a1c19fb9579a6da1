// What every block of the SPED Fiscal file shares: the opening register with
// its movement indicator, the register lists, the per-register line counters,
// the write hooks and the line count of the closing register.
#pragma once

#include <QHash>
#include <QString>
#include <deque>
#include <map>
#include <memory>

#include "fiscal_files/sped/vnl_txt.h"

// The opening register of a block (x001): IND_MOV 0 with data, 1 without.
class TOpenBlocos {
public:
  int IND_MOV = 1;
};

// A repeated register's list: `Novo` appends an empty register and returns
// it; references stay valid while the list lives. Most lists of a month's
// registers stay empty (a document's or an item's child registers), so a
// list holds no storage until its first register.
template <class T>
class TListaRegistrosSped {
public:
  TListaRegistrosSped() = default;
  TListaRegistrosSped(const TListaRegistrosSped& o)
      : itens_(o.itens_ ? std::make_unique<std::deque<T>>(*o.itens_) : nullptr) {}
  TListaRegistrosSped(TListaRegistrosSped&&) noexcept = default;
  TListaRegistrosSped& operator=(const TListaRegistrosSped& o) {
    if (this != &o) itens_ = o.itens_ ? std::make_unique<std::deque<T>>(*o.itens_) : nullptr;
    return *this;
  }
  TListaRegistrosSped& operator=(TListaRegistrosSped&&) noexcept = default;

  T& Novo() {
    if (!itens_) itens_ = std::make_unique<std::deque<T>>();
    return itens_->emplace_back();
  }
  T& Items(int i) { return itens().at(std::size_t(i)); }
  const T& Items(int i) const { return itens().at(std::size_t(i)); }
  int Count() const { return itens_ ? int(itens_->size()) : 0; }
  bool Vazia() const { return !itens_ || itens_->empty(); }
  T& Ultimo() { return itens().back(); }
  auto begin() { return itens().begin(); }
  auto end() { return itens().end(); }
  auto begin() const { return itens().begin(); }
  auto end() const { return itens().end(); }

private:
  // An empty list walks the one shared empty deque (never written).
  std::deque<T>& itens() const {
    static std::deque<T> vazia;
    return itens_ ? *itens_ : vazia;
  }
  std::unique_ptr<std::deque<T>> itens_;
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
  bool EscreverRegistro(const QString& codigo, QString linha, const TWriteRegistroEvent& gancho = {});
  // A before- or after-hook: what it gives is written (and not counted).
  void EscreverGancho(const TWriteRegistroEvent& gancho);
  void ZerarContagens();
  // The closing line (x990) with the block's line count, itself included,
  // framed by its hooks.
  void EscreverEncerramento(const QString& codigo);

private:
  QHash<QString, int> contagens_;
  std::map<QString, TGanchosRegistro> ganchos_;
  int qtdLinhas_ = 0;
};
