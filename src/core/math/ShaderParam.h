#pragma once

/// The material properties that game code and content can name. `engine::enumName` gives a property's name.
enum class ShaderParam {
    _MainTex,
    _Alpha,
    _CutOff,
    _BaseCutoff,
    _TopCutoff,
    _OverlayCol,
    _LerpSpeed,
    _LUTStrength,
    _LerpColour,
    _MultiplyColour,
    _AddColour,
    _Strength,
    _DeformDirection,
    _DeformTranslate,
    _DeformRoundness,
    _DeformAmplification,
    _PinchScalar,
    _WORLDPOS,
    _BLOCKWIDTH,
};
