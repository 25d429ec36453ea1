<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>skewspring</name>
    <message>
        <source>４次の項の係数 </source>
        <translation>Coefficient </translation>
    </message>
    <message>
        <source>&#x3000;固有関数と固有値を試行計算により求めましょう。</source>
        <translation>   Find the eigenfunctions and eigenvalues by trial calculation.</translation>
    </message>
    <message>
        <source>調和振動子に４次のポテンシャル項</source>
        <translation>With a quartic term</translation>
    </message>
    <message>
        <source> が加わると，ハミルトニアン </source>
        <translation> added to the oscillator, the Hamiltonian </translation>
    </message>
    <message>
        <source>は</source>
        <translation>becomes</translation>
    </message>
    <message>
        <source>となります。</source>
        <translation>where m is the mass and ω the angular frequency.</translation>
    </message>
    <message>
        <source>  このような非調和振動子の問題を厳密に解くことは不可能であり，</source>
        <translation>  Such an anharmonic oscillator cannot be solved exactly, and</translation>
    </message>
    <message>
        <source>摂動論や変分法を使うのが普通です。 けれども，･･･ 数値計算によれば，</source>
        <translation>perturbation theory or variational methods are the usual way. But ...</translation>
    </message>
    <message>
        <source>波動関数が境界条件を満たすように試行錯誤を繰り返すことにより，</source>
        <translation>numerically, by trial and error until the wave function meets the</translation>
    </message>
    <message>
        <source>厳密なエネルギー固有値と固有関数を求めることができます。</source>
        <translation>boundary conditions, the exact eigenvalues and eigenfunctions can be found.</translation>
    </message>
    <message>
        <source> を指定してください: </source>
        <translation> to use: </translation>
    </message>
    <message>
        <source>&#x3000;ここでは </source>
        <translation>   Here </translation>
    </message>
    <message>
        <source>＝1，</source>
        <translation>＝1, </translation>
    </message>
    <message>
        <source>＝1 としています。</source>
        <translation>＝1.</translation>
    </message>
    <message>
        <source>指定するパラメタは，エネルギー  </source>
        <translation>The energy  </translation>
    </message>
    <message>
        <source>  だけです。</source>
        <translation>  is the only parameter you give.</translation>
    </message>
    <message>
        <source>どれかのキーを押すと，実行を開始します。</source>
        <translation>Press any key to start.</translation>
    </message>
    <message>
        <source>《 １次元非調和振動子の固有状態&#x3000;》</source>
        <translation>《 Eigenstates of the anharmonic oscillator 》</translation>
    </message>
    <message>
        <source>４</source>
        <translation>Quartic</translation>
    </message>
    <message>
        <source>次の項の係数 </source>
        <translation> coefficient </translation>
    </message>
    <message>
        <source> の値</source>
        <translation> =</translation>
    </message>
</context>
</TS>
